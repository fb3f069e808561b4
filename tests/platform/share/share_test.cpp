// The share sheet stand-in: what a share records, the driver's `shares`
// query, and the desktop sheet: its layout, its buttons (clipboard, pictures
// folder, close) and that it takes the pointer while open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/host/headless_host.h"
#include "platform/host/script_driver.h"
#include "platform/share/desktop_actions.h"
#include "platform/share/share.h"
#include "platform/share/share_sheet_overlay.h"

namespace fs = std::filesystem;
using namespace ov;
using share_sheet::ShareSheetOverlay;

namespace {

RgbImage Picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    RgbImage image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), {r, g, b});
    return image;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<HeadlessHost>(HostOptions{});
        AttachShareSheet();
        Log::TakeRecorded();
        pictures = host->dataDir() + "/Pictures";
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        DetachShareSheet();
        host.reset();
    }
    bool Logged(const std::string& part) {
        for (auto& l : Log::TakeRecorded())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Cache(const std::string& name) { return Application::TemporaryCachePath() + "/" + name; }
    // A shown sheet with a picture, as the desktop opens it.
    void OpenSheetWithPicture() {
        ShareSheet::SetPresentsSheet(true);
        NativeShare().AddFile(Picture(540, 960, 30, 60, 140), "morrest.png").SetSubject("ovelta").SetText("Merhaba dünya").Share();
        ShareSheet::TakeShares();
    }
    void TapCentre(const RectF& r) { host->TapAt(r.x + r.w / 2, r.y + r.h / 2); }
    ShareSheetOverlay::Layout Layout() { return ShareSheetOverlay::LayoutFor(1080, 1920); }

    std::unique_ptr<HeadlessHost> host;
    std::string pictures;
};

TEST_F(ShareTest, ASharesRecordHoldsItsSubjectTextAndExistingFilesOnly) {
    NativeShare()
        .AddFile(Picture(4, 3, 255, 0, 0), "Image.png")
        .AddFile(host->dataDir() + "/missing.png")
        .AddFile(Picture(4, 3, 0, 0, 0), "../outside.png")
        .AddFile(Picture(4, 3, 0, 0, 0), "sub/inner.png")
        .AddFile(RgbImage{}, "empty.png")
        .SetSubject("ovelta")
        .SetText("satır 1\nsatır 2")
        .Share();
    EXPECT_TRUE(Logged("missing.png"));
    auto shares = ShareSheet::TakeShares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].subject, "ovelta");
    EXPECT_EQ(shares[0].text, "satır 1\nsatır 2");
    EXPECT_EQ(shares[0].files, std::vector<std::string>{Cache("Image.png")});
    RgbImage back;
    ASSERT_TRUE(Codec()->DecodePng(Cache("Image.png"), back));
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.pixels[0], 255);
    EXPECT_FALSE(fs::exists(host->dataDir() + "/outside.png"));
    EXPECT_FALSE(fs::exists(Cache("sub")));
    EXPECT_TRUE(ShareSheet::TakeShares().empty());
    // Headless: recorded, no sheet.
    EXPECT_FALSE(ShareSheet::IsOpen());
}

TEST_F(ShareTest, ABuilderSharesOnce) {
    NativeShare share;
    share.SetText("bir").Share();
    share.Share();
    EXPECT_EQ(ShareSheet::TakeShares().size(), 1u);
    EXPECT_TRUE(Logged("already"));
}

TEST_F(ShareTest, TheDriverListsSharesSinceThePreviousQuery) {
    InstallShareDriverCommands();
    std::ostringstream out;
    ScriptDriver driver(*host, out);
    NativeShare().AddFile(Picture(2, 2, 1, 2, 3), "morrest.png").SetSubject("ovelta").SetText("a\nb \\ c").Share();
    NativeShare().SetSubject("s").Share();
    driver.RunLine("shares");
    driver.RunLine("shares");
    EXPECT_EQ(out.str(),
              "subject=ovelta text=a\\nb \\\\ c file=morrest.png\n"
              "subject=s text= file=\n"
              "end\n"
              "end\n");
    EXPECT_THROW(driver.RunLine("shares now"), DriverError);
}

TEST_F(ShareTest, TheDesktopSheetShowsAPreviewCopyAndTakesThePointer) {
    OpenSheetWithPicture();
    ASSERT_TRUE(ShareSheet::IsOpen());
    EXPECT_EQ(ShareSheet::Shown().text, "Merhaba dünya");
    EXPECT_TRUE(Overlays::AnyVisible());
    // Every tap is the sheet's while it is open.
    EXPECT_TRUE(Overlays::DispatchPointer(PointerPhase::Down, 540, 300, 1080, 1920));
    EXPECT_TRUE(Overlays::DispatchPointer(PointerPhase::Cancel, 540, 300, 1080, 1920));

    DrawList list = Engine::Get().BuildDrawList();
    auto has = [&](const std::string& text) {
        return std::any_of(list.begin(), list.end(), [&](auto& c) { return c.text == text; });
    };
    EXPECT_TRUE(has("Paylaş"));
    EXPECT_TRUE(has("ovelta"));
    EXPECT_TRUE(has("Merhaba dünya"));
    EXPECT_TRUE(has("Metni Kopyala"));
    EXPECT_TRUE(has("Resmi Kaydet"));
    EXPECT_TRUE(has("Ek: morrest.png"));
    auto preview = std::find_if(list.begin(), list.end(), [](auto& c) {
        return c.kind == DrawCommand::Kind::Picture && c.picture.find("preview-") != std::string::npos;
    });
    ASSERT_NE(preview, list.end());
    EXPECT_EQ(ReadAll(preview->picture), ReadAll(Cache("morrest.png")));

    // A second share shows its own copy: pictures are cached by path.
    std::string first = preview->picture;
    NativeShare().AddFile(Picture(540, 960, 200, 0, 0), "morrest.png").SetText("yeni").Share();
    EXPECT_NE(first, "");
    EXPECT_FALSE(fs::exists(first));
    TapCentre(Layout().closeButton);
    EXPECT_FALSE(ShareSheet::IsOpen());
    EXPECT_FALSE(Overlays::AnyVisible());
}

TEST_F(ShareTest, SavingThePictureNeverOverwritesAFileInThePicturesFolder) {
    fs::create_directories(pictures);
    std::ofstream(pictures + "/morrest.png") << "older picture";
    OpenSheetWithPicture();
    TapCentre(Layout().saveButton);
    TapCentre(Layout().saveButton);
    EXPECT_EQ(ReadAll(pictures + "/morrest.png"), "older picture");
    EXPECT_EQ(ReadAll(pictures + "/morrest-2.png"), ReadAll(Cache("morrest.png")));
    EXPECT_EQ(ReadAll(pictures + "/morrest-3.png"), ReadAll(Cache("morrest.png")));
    EXPECT_TRUE(ShareSheet::IsOpen());

    // A missing folder is made; no folder known at all is a failure with a reason.
    fs::remove_all(pictures);
    unsetenv("XDG_PICTURES_DIR");
    std::string home = host->dataDir() + "/home";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    auto r = share_sheet::SavePictureToPicturesFolder(Cache("morrest.png"), "morrest.png");
    EXPECT_TRUE(r.ok) << r.detail;
    EXPECT_EQ(r.detail, home + "/Pictures/morrest.png");
    unsetenv("HOME");
    r = share_sheet::SavePictureToPicturesFolder(Cache("morrest.png"), "morrest.png");
    EXPECT_FALSE(r.ok);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(ShareTest, CopyingNeedsTheWindowSystemAndThenFillsTheClipboard) {
    OpenSheetWithPicture();
    TapCentre(Layout().copyButton);
    EXPECT_TRUE(Logged("no window system"));

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    TapCentre(Layout().copyButton);
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Merhaba dünya");
    SDL_free(text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_TRUE(ShareSheet::IsOpen());
}

TEST_F(ShareTest, ATapOnTheDimmedAreaClosesTheSheetAButtonlessShareShowsNoSave) {
    ShareSheet::SetPresentsSheet(true);
    NativeShare().SetSubject("ovelta").SetText("yalnız metin").Share();
    ASSERT_TRUE(ShareSheet::IsOpen());
    TapCentre(Layout().saveButton);   // no picture: the button does nothing
    EXPECT_FALSE(fs::exists(pictures));
    EXPECT_TRUE(ShareSheet::IsOpen());
    host->TapAt(540, 200);
    EXPECT_FALSE(ShareSheet::IsOpen());
}

// The sheet takes keys like a dialog: Tab walks its buttons (a ring shows the
// focused one), Enter presses it (here Metni Kopyala, which keeps the sheet
// open), Enter with nothing focused and Escape close it.
TEST_F(ShareTest, TheSheetTakesKeysLikeADialog) {
    OpenSheetWithPicture();
    host->Key("Enter");
    EXPECT_FALSE(ShareSheet::IsOpen()) << "Enter with nothing focused closes";
    OpenSheetWithPicture();
    host->Key("Tab");
    host->Key("Tab");   // Kapat, then Metni Kopyala
    host->Key("Enter");
    EXPECT_TRUE(Logged("no window system")) << "the copy was pressed";
    EXPECT_TRUE(ShareSheet::IsOpen());
    host->Key("Shift+Tab");   // back to Kapat
    host->Key("Space");
    EXPECT_FALSE(ShareSheet::IsOpen());
    OpenSheetWithPicture();
    host->Key("Escape");
    EXPECT_FALSE(ShareSheet::IsOpen());
}

// Every element lies on the display, the buttons are apart, at least 126
// layout units across, and the sheet's texts fit and are at least 36 units
// (as drawn, the shared text and the status line too), on each of the app's
// five displays.
TEST_F(ShareTest, TheSheetLayoutFitsEveryDisplay) {
    OpenSheetWithPicture();
    const std::pair<int, int> displays[] = {{1080, 1920}, {1536, 2048}, {1080, 2160}, {1080, 2340}, {1080, 2520}};
    for (auto [w, h] : displays) {
        auto l = ShareSheetOverlay::LayoutFor(w, h);
        for (const RectF& r : {l.title, l.closeButton, l.thumbnail, l.subject, l.text, l.files, l.copyButton,
                               l.saveButton, l.status}) {
            EXPECT_GE(r.x, 0) << w << "x" << h;
            EXPECT_GE(r.y, l.sheet.y) << w << "x" << h;
            EXPECT_LE(r.x + r.w, w + 0.5f) << w << "x" << h;
            EXPECT_LE(r.y + r.h, h + 0.5f) << w << "x" << h;
        }
        EXPECT_LE(l.copyButton.x + l.copyButton.w, l.saveButton.x);
        for (const RectF& control : {l.closeButton, l.copyButton, l.saveButton})
            EXPECT_GE(std::min(control.w, control.h), 126 * l.scale - 0.5f) << w << "x" << h;
        host->SetSize(w, h);
        for (const DrawCommand& c : Engine::Get().BuildDrawList())
            if (c.kind == DrawCommand::Kind::Text)
                EXPECT_GE(c.style.size, 36 * l.scale - 0.01f) << w << "x" << h << ": \"" << c.text << "\"";
        TextStyle button;
        button.size = 40 * l.scale;
        button.bold = true;
        button.wrap = false;
        for (const char* label : {"Metni Kopyala", "Resmi Kaydet"})
            EXPECT_LE(host->renderer()->MeasureText(label, button, 0).x, l.copyButton.w - 24 * l.scale) << label;
    }
}

}  // namespace
