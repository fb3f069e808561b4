// Paylasim: the opening count and the rate prompt, the answers to the prompt,
// the store link, and the screenshot share in every mode with the loading
// panel's 3 s; SocialShare's share and store link.
#include <fstream>
#include <iterator>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/toast/toast.h"
#include "social/paylasim.h"
#include "social_fixture.h"

namespace social_test {
namespace {

using ov::ShareRecord;
using ov::ShareSheet::TakeShares;

const std::string kLink = "https://tarnwick.page.link/ovelta";
const std::string kText1 = "İşte test sonucum! Bu uygulamayı sen de dene. Çok yararlı. " + kLink +
                           ". Google Play Store'dan hemen indirebilirsin.";
const std::string kText2 = "Bu soru için yardım edermisin? Bu uygulamayı " + kLink +
                           " Google Play Store'dan sende indirebilirsin.";
const std::string kText3 = "Bu uygulamayı dene. Çok yararlı. " + kLink + ". Google Play Store'dan hemen indirin :)";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct PngHeader {
    bool valid = false;
    int width = 0, height = 0, bitDepth = 0, colorType = 0;
};
PngHeader ReadPngHeader(const std::string& path) {
    std::string b = ReadFile(path);
    PngHeader h;
    if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return h;
    auto be32 = [&](size_t at) {
        return int((unsigned char)b[at] << 24 | (unsigned char)b[at + 1] << 16 | (unsigned char)b[at + 2] << 8 |
                   (unsigned char)b[at + 3]);
    };
    h.valid = true;
    h.width = be32(16);
    h.height = be32(20);
    h.bitDepth = (unsigned char)b[24];
    h.colorType = (unsigned char)b[25];
    return h;
}

class PaylasimTest : public SocialTest {
protected:
    void Open(const std::string& scene) { host->Load(scene); }
    int Count() { return ov::Prefs().GetInt("anaMenuCount"); }
    bool Prompt() { return host->Shown("/Canvas/RateUs"); }
    bool Loading() { return host->Shown("/Canvas/Loading"); }
    // A share button press and the frame it is captured in.
    void Share(int mode) {
        host->Call("Paylasim.ShareButtonClick", std::to_string(mode));
        host->Frames(1);
    }
    // The loading panel stays for 3 s of real time after the share, then hides.
    void ExpectLoadingHidesAfterThreeSeconds() {
        EXPECT_TRUE(Loading());
        host->Wait(2.9);
        EXPECT_TRUE(Loading());
        host->Wait(0.15);
        EXPECT_FALSE(Loading());
    }
};

TEST_F(PaylasimTest, CountsOpeningsOfTheCountedScreenAndPromptsAtTheFourth) {
    // opening -> prompt shown, count stored afterwards
    const std::vector<std::pair<bool, int>> openings = {{false, 1}, {false, 2}, {false, 3}, {true, 4}, {false, 5}, {false, 6}};
    EXPECT_FALSE(ov::Prefs().HasKey("anaMenuCount"));
    for (size_t i = 0; i < openings.size(); ++i) {
        Open(kMenu);
        EXPECT_EQ(Prompt(), openings[i].first) << "opening " << i + 1;
        EXPECT_EQ(Count(), openings[i].second) << "opening " << i + 1;
        EXPECT_EQ(host->Field("Paylasim.countAnaMenuOpening"), std::to_string(openings[i].second));
    }
}

TEST_F(PaylasimTest, AnotherScreenReadsTheCountWithoutAddingAndPromptsAtThree) {
    Open(kOther);   // fresh install: the key is created with 0
    EXPECT_TRUE(ov::Prefs().HasKey("anaMenuCount"));
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Prompt());
    ov::Prefs().SetInt("anaMenuCount", 3);
    Open(kOther);
    EXPECT_TRUE(Prompt());
    EXPECT_EQ(Count(), 3);
    Open(kOther);
    EXPECT_TRUE(Prompt());   // still 3: this screen never moves the count on
}

// A stored count at the int maximum stays there (it does not wrap to negative).
TEST_F(PaylasimTest, ACountAtTheIntMaximumSaturates) {
    ov::Prefs().SetInt("anaMenuCount", 2147483647);
    Open(kMenu);
    EXPECT_FALSE(Prompt());
    EXPECT_EQ(Count(), 2147483647);
}

TEST_F(PaylasimTest, PromptAnswersOtherThanOneAndTwoLeaveItOpen) {
    ov::Prefs().SetInt("anaMenuCount", 3);
    Open(kMenu);
    ASSERT_TRUE(Prompt());
    for (int answer : {0, 3, -1, 7}) {
        host->Call("Paylasim.rateUsDialogAnswer", std::to_string(answer));
        host->Frames(1);
        EXPECT_TRUE(Prompt()) << answer;
        EXPECT_FALSE(Loading()) << answer;
    }
    EXPECT_TRUE(ov::Application::TakeOpenedUrls().empty());
    host->Call("Paylasim.rateUsDialogAnswer", "2");
    EXPECT_FALSE(Prompt());
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(ov::Application::TakeOpenedUrls().empty());
}

TEST_F(PaylasimTest, RateNowHidesThePromptOpensTheStoreAndHidesLoadingThreeSecondsLater) {
    ov::Prefs().SetInt("anaMenuCount", 3);
    Open(kMenu);
    host->Call("Paylasim.rateUsDialogAnswer", "1");
    EXPECT_FALSE(Prompt());
    EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.tarnwick.ovelta"});
    ExpectLoadingHidesAfterThreeSeconds();
    // Real time: a stopped engine clock does not hold the panel.
    ov::Time::setTimeScale(0);
    host->Call("Paylasim.RateMyApp", std::nullopt);
    ExpectLoadingHidesAfterThreeSeconds();
}

TEST_F(PaylasimTest, ModesOneAndTwoShareTheScreenshotWithTheirTexts) {
    Open(kMenu);
    for (auto [mode, text] : {std::pair{1, kText1}, std::pair{2, kText2}}) {
        Share(mode);
        auto shares = TakeShares();
        ASSERT_EQ(shares.size(), 1u) << mode;
        EXPECT_EQ(shares[0].subject, "ovelta");
        EXPECT_EQ(shares[0].text, text);
        EXPECT_EQ(shares[0].files, std::vector<std::string>{Cache("morrest.png")});
        ExpectLoadingHidesAfterThreeSeconds();
    }
    EXPECT_EQ(Paylasim::ShareText(1), kText1);
}

TEST_F(PaylasimTest, ModeThreeSharesTheShareImageAsImagePngAndStillWritesTheScreenshot) {
    Open(kMenu);
    Share(3);
    auto shares = TakeShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].subject, "ovelta");
    EXPECT_EQ(shares[0].text, kText3);
    ASSERT_EQ(shares[0].files, std::vector<std::string>{Cache("Image.png")});
    ov::RgbImage image;
    ASSERT_TRUE(ov::Codec()->DecodePng(Cache("Image.png"), image));
    EXPECT_EQ(image.width, 1080);   // the share card, not the 1080 x 1920 screen
    EXPECT_EQ(image.height, 1080);
    EXPECT_TRUE(ReadPngHeader(Cache("morrest.png")).valid);
    ExpectLoadingHidesAfterThreeSeconds();
}

TEST_F(PaylasimTest, OtherModesShareNothingButWriteTheScreenshot) {
    Open(kMenu);
    for (int mode : {0, 4}) {
        std::filesystem::remove(Cache("morrest.png"));
        Share(mode);
        EXPECT_TRUE(TakeShares().empty()) << mode;
        EXPECT_TRUE(std::filesystem::exists(Cache("morrest.png"))) << mode;
        ExpectLoadingHidesAfterThreeSeconds();
    }
}

// The capture happens after the frame is drawn, before the loading card shows,
// at the display's own size, as 8-bit RGB without alpha, as the student saw it
// (without the loading card).
TEST_F(PaylasimTest, TheScreenshotIsA24BitPngOfTheDrawnScreenAtItsSize) {
    Stop();
    Start({.width = 1080, .height = 2340});
    Open(kMenu);
    Share(1);
    PngHeader header = ReadPngHeader(Cache("morrest.png"));
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.width, 1080);
    EXPECT_EQ(header.height, 2340);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colorType, 2);   // truecolour, no alpha channel

    ov::RgbImage shot;
    ASSERT_TRUE(ov::Codec()->DecodePng(Cache("morrest.png"), shot));
    ASSERT_TRUE(Loading()) << "the card comes up once the frame is captured";
    host->Resolve("/Canvas/Loading").SetActive(false);
    ov::Engine::Get().Draw();   // the same screen without the card
    ov::RgbImage frame = host->renderer()->ReadFrame();
    ASSERT_EQ(shot.pixels.size(), frame.pixels.size());
    EXPECT_TRUE(shot.pixels == frame.pixels);
    // The amber stripe at the bottom is not dimmed: the card is not in the picture.
    size_t at = (size_t(2340 - 50) * 1080 + 540) * 3;
    EXPECT_GT(shot.pixels[at], 140);
}

// What lies over the screen stays out of the picture: here a toast (the
// banner, a sheet and the focus ring are left out the same way).
TEST_F(PaylasimTest, TheScreenshotHoldsTheScreenWithoutWhatLiesOverIt) {
    Open(kMenu);
    ASSERT_NE(ov::Toast::instance, nullptr);
    ov::Toast::instance->ShowToast("Bir bildirim", 2.0f);
    host->Frames(1);
    Share(1);
    ov::RgbImage shot;
    ASSERT_TRUE(ov::Codec()->DecodePng(Cache("morrest.png"), shot));
    host->Resolve("/Canvas/Loading").SetActive(false);
    ov::Engine::Get().Draw();
    const ov::RgbImage withToast = host->renderer()->ReadFrame();
    ov::Engine::Get().DrawScreensOnly();
    const ov::RgbImage screensOnly = host->renderer()->ReadFrame();
    EXPECT_TRUE(shot.pixels == screensOnly.pixels);
    EXPECT_FALSE(shot.pixels == withToast.pixels) << "the toast is not in the picture";
}

TEST_F(PaylasimTest, AScreenshotThatCannotBeWrittenIsLeftOutOfTheShare) {
    Open(kMenu);
    // A folder where the file should go: the write fails.
    std::filesystem::create_directories(Cache("morrest.png"));
    Share(1);
    EXPECT_TRUE(Logged("morrest.png"));
    auto shares = TakeShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].text, kText1);
    EXPECT_TRUE(shares[0].files.empty());
    ExpectLoadingHidesAfterThreeSeconds();
}

TEST_F(PaylasimTest, WithoutARendererAnOlderScreenshotIsNotSharedAgain) {
    Open(kMenu);
    Share(2);
    ASSERT_EQ(TakeShares()[0].files.size(), 1u);   // morrest.png of this screen now exists
    host->Wait(3.1);
    ov::Engine::Get().SetRenderer(nullptr);
    Share(2);
    EXPECT_TRUE(Logged("no renderer"));
    auto shares = TakeShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_TRUE(shares[0].files.empty());
    ExpectLoadingHidesAfterThreeSeconds();
    ov::Engine::Get().SetRenderer(host->renderer());
}

TEST_F(PaylasimTest, SocialShareSharesItsOwnScreenshotAndOpensTheSiblingGamesStorePage) {
    Open(kMenu);
    host->Call("SocialShare.ShareButtonClick", std::nullopt);
    EXPECT_TRUE(TakeShares().empty());   // nothing before the frame is drawn
    host->Frames(1);
    auto shares = TakeShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].subject, "This game is so fun. Try it!");
    EXPECT_EQ(shares[0].text, "See my scores! Try this game. It's so fun. https://tarnwick.page.link/pellowby. "
                              "Download from Google Play Store now! :)");
    EXPECT_EQ(shares[0].files, std::vector<std::string>{Cache("pellowby.png")});
    EXPECT_EQ(ReadPngHeader(Cache("pellowby.png")).colorType, 2);
    EXPECT_FALSE(Loading());
    host->Call("SocialShare.RateMyApp", std::nullopt);
    EXPECT_EQ(ov::Application::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.Tarnwick.Pellowby"});
}

// A store link nothing opens: the toast says so, and the loading card goes at
// once instead of standing under it for 3 seconds.
TEST_F(PaylasimTest, AFailedStoreLinkTakesTheLoadingCardAwayAtOnce) {
    Open(kMenu);
    ov::Application::SetUrlOpener([](const std::string&) { return false; });
    host->Call("Paylasim.RateMyApp", std::nullopt);
    host->Frames(2);
    EXPECT_FALSE(Loading());
    ov::Application::SetUrlOpener(nullptr);
}

// The screenshot is taken before the loading card shows (the shared picture is
// the screen the student saw); a sheet of our own takes the card away at once,
// so the first tap after the sheet closes reaches the screen.
TEST_F(PaylasimTest, OnTheDesktopAShareOpensTheSheetWithTheScreenshot) {
    Open(kMenu);
    ov::ShareSheet::SetPresentsSheet(true);
    host->Call("Paylasim.ShareButtonClick", "1");
    EXPECT_FALSE(Loading()) << "not in the captured frame";
    host->Frames(1);
    EXPECT_FALSE(Loading()) << "the sheet is up instead";
    ASSERT_TRUE(ov::ShareSheet::IsOpen());
    EXPECT_EQ(ov::ShareSheet::Shown().text, kText1);
    EXPECT_EQ(ov::ShareSheet::Shown().files, std::vector<std::string>{Cache("morrest.png")});
    host->Wait(3.1);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(ov::ShareSheet::IsOpen());   // the sheet stays until the user closes it
    ScreenshotIfAsked("share_sheet.png");
}

}  // namespace
}  // namespace social_test
