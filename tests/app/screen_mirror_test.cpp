// The screen's description for assistive technology, on the real scenes and
// the shipped bank: the main menu's buttons by their labels, a practice test
// taken through described buttons alone with the feedback it announces, a
// dialog described alone with the screen under it left out, and the
// platform's overlays: the rewarded ad of the reveal, the share sheet, a toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_setup.h"
#include "app/screen_mirror.h"
#include "bank/picture_descriptions.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/preferences.h"
#include "platform/share/share.h"
#include "platform/toast/toast.h"
#include "platform/host/headless_host.h"
#include "practice/load_question.h"

namespace {

using ovelta::DescribeScreen;
using ovelta::MirrorItem;
using ovelta::ScreenDescription;

int ButtonIndex(const ScreenDescription& d, const std::string& prefix) {
    int n = 0;
    for (const MirrorItem& item : d.items) {
        if (item.kind != MirrorItem::Kind::Button) continue;
        if (item.text.rfind(prefix, 0) == 0) return n;
        ++n;
    }
    return -1;
}

class ScreenMirrorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    void SetUp() override {
        host = std::make_unique<ov::HeadlessHost>(ov::HostOptions{.seed = 7, .draw = false});
        ov::Prefs().SetInt("anaMenuCount", 100);   // past the rate prompt's opening count
        ov::Prefs().SetInt("firstTime", 1);        // no tutorial over the menu
        host->Start();
        host->Key("Enter");
        host->Wait(2.2);
        ASSERT_EQ(host->Scene(), "HazirlikScene1");
    }
    // Presses the described button whose name starts with `prefix`.
    void Press(const std::string& prefix) {
        ScreenDescription d = DescribeScreen();
        int n = ButtonIndex(d, prefix);
        ASSERT_GE(n, 0) << "no described button starts with '" << prefix << "'; " << ovelta::DescriptionJson(d);
        ASSERT_TRUE(ovelta::PressDescribed(d, n));
        host->Wait(0.1);
    }
    bool Has(const ScreenDescription& d, MirrorItem::Kind kind, const std::string& prefix) {
        return std::any_of(d.items.begin(), d.items.end(),
                           [&](const MirrorItem& i) { return i.kind == kind && i.text.rfind(prefix, 0) == 0; });
    }
    std::unique_ptr<ov::HeadlessHost> host;
};

TEST_F(ScreenMirrorTest, TheMenuIsAHeadingAndButtonsNamedByTheirLabels) {
    ScreenDescription d = DescribeScreen();
    EXPECT_TRUE(d.dialog.empty());
    auto heading = std::find_if(d.items.begin(), d.items.end(),
                                [](const MirrorItem& i) { return i.kind == MirrorItem::Kind::Heading; });
    ASSERT_NE(heading, d.items.end());
    EXPECT_EQ(heading->text, "Ana Menü");
    EXPECT_GE(ButtonIndex(d, "Üniteler"), 0);
    EXPECT_GE(ButtonIndex(d, "İstatistikler"), 0);
}

TEST_F(ScreenMirrorTest, APracticeTestIsTakenThroughDescribedButtonsWithItsFeedbackAnnounced) {
    Press("10 Soru");
    host->Wait(3.5);
    ASSERT_EQ(host->Scene(), "TestScene1");
    LoadQuestion* test = LoadQuestion::instance.get();
    ASSERT_NE(test, nullptr);
    ScreenDescription d = DescribeScreen();
    for (const char* letter : {"A: ", "B: ", "C: ", "D: ", "E: "}) EXPECT_GE(ButtonIndex(d, letter), 0) << letter;
    int right = std::stoi(test->dogrucevap.get()->text);
    const std::string wrongLetter(1, char('A' + right % 5));
    Press(wrongLetter + ": ");
    // The right option is not told before the screen shows it (the reveal).
    EXPECT_EQ(DescribeScreen().announcement, "Yanlış");
    host->Wait(1.6);   // the pause after a judgement, then the wrong-answer card
    d = DescribeScreen();
    EXPECT_FALSE(d.dialog.empty()) << "the wrong-answer card is a dialog";
    EXPECT_EQ(ButtonIndex(d, "A: "), -1) << "the options under the card are left out";
    Press("Devam");
    host->Wait(1.6);
    right = std::stoi(test->dogrucevap.get()->text);
    Press(std::string(1, char('A' + right - 1)) + ": ");
    EXPECT_EQ(DescribeScreen().announcement, "Doğru");
}

// The worked solution's panel is a dialog of its own: its title, its steps and
// answer line as text, and its close button, which leads back to the card.
TEST_F(ScreenMirrorTest, TheSolutionPanelIsReadAsADialogWithItsSteps) {
    ov::Prefs().SetInt("Unite", 3);   // the shipped bank's first EBOB question has a solution
    ov::Prefs().SetInt("Konu", 1);
    host->Load("TestScene1");
    LoadQuestion* test = LoadQuestion::instance.get();
    ASSERT_NE(test, nullptr);
    const int right = std::stoi(test->dogrucevap.get()->text);
    Press(std::string(1, char('A' + right % 5)) + ": ");
    host->Wait(1.6);
    Press("Çözüm");
    ScreenDescription d = DescribeScreen();
    EXPECT_EQ(d.dialog, "Çözüm");
    const std::string answer = std::string("Cevap: ") + char('A' + right - 1) + ") ";
    EXPECT_TRUE(std::any_of(d.items.begin(), d.items.end(), [&](const MirrorItem& i) {
        return i.kind == MirrorItem::Kind::Text && i.text.find(answer) != std::string::npos &&
               i.text.find("<b>") == std::string::npos;
    })) << ovelta::DescriptionJson(d);
    Press("Kapat");
    EXPECT_GE(ButtonIndex(DescribeScreen(), "Devam"), 0);
}

// The reveal after a wrong answer goes through the rewarded ad: the ad is a
// dialog of its own words (the countdown a clock, the reward announced once
// earned) with the screen under it left out, its close mark a button; once
// closed, the card is back and the right option announced. A description
// taken while the ad showed presses nothing after it closed.
TEST_F(ScreenMirrorTest, TheRewardedRevealIsReadThroughTheAdItsRewardAndTheRightOption) {
    ov::Prefs().SetInt("Unite", 1);
    ov::Prefs().SetInt("Konu", 1);
    host->Load("TestScene1");
    LoadQuestion* test = LoadQuestion::instance.get();
    ASSERT_NE(test, nullptr);
    const int right = std::stoi(test->dogrucevap.get()->text);
    Press(std::string(1, char('A' + right % 5)) + ": ");
    host->Wait(1.6);
    Press("Doğru Cevabı Göster");
    Press("Reklamı İzle");
    host->Wait(0.5);
    ScreenDescription ad = DescribeScreen();
    ASSERT_EQ(ad.dialog, "Test Ad · Rewarded") << ovelta::DescriptionJson(ad);
    EXPECT_EQ(ad.language, "en");
    EXPECT_TRUE(Has(ad, MirrorItem::Kind::Timer, "Reward in ")) << ovelta::DescriptionJson(ad);
    EXPECT_FALSE(Has(ad, MirrorItem::Kind::Button, "Devam")) << "the screen under the ad is left out";
    EXPECT_EQ(ButtonIndex(ad, "Kapat"), 0);
    EXPECT_EQ(ad.status, "");
    EXPECT_EQ(ad.announcement, "Yanlış");
    host->Wait(5.5);
    ad = DescribeScreen();
    EXPECT_TRUE(Has(ad, MirrorItem::Kind::Text, "Reward earned: ")) << ovelta::DescriptionJson(ad);
    EXPECT_EQ(ad.status.rfind("Reward earned: ", 0), 0u) << ad.status;
    EXPECT_EQ(ad.statusLanguage, "en");
    Press("Kapat");
    host->Wait(0.5);
    ScreenDescription card = DescribeScreen();
    EXPECT_NE(card.dialog.rfind("Test Ad", 0), 0u) << "the ad closed";
    EXPECT_GE(ButtonIndex(card, "Devam"), 0) << ovelta::DescriptionJson(card);
    EXPECT_EQ(card.announcement, std::string("Yanlış, doğru cevap ") + char('A' + right - 1));
    EXPECT_FALSE(ovelta::PressDescribed(ad, ButtonIndex(ad, "Kapat"))) << "the ad's close mark is gone";
}

// The share sheet is a dialog over the screen with its buttons, one it cannot
// use marked and not pressed; a toast is a notice beside the screen, which
// stays usable.
TEST_F(ScreenMirrorTest, TheShareSheetIsADialogAndAToastANotice) {
    ov::ShareSheet::SetPresentsSheet(true);
    ov::NativeShare().SetSubject("Sonucum").SetText("10 soruda 9 doğru").Share();
    host->Wait(0.1);
    ScreenDescription sheet = DescribeScreen();
    EXPECT_EQ(sheet.dialog, "Paylaş");
    EXPECT_TRUE(Has(sheet, MirrorItem::Kind::Text, "10 soruda 9 doğru"));
    EXPECT_EQ(ButtonIndex(sheet, "Üniteler"), -1) << "the menu under the sheet is left out";
    const int save = ButtonIndex(sheet, "Resmi Kaydet");
    ASSERT_GE(save, 0);
    EXPECT_TRUE(std::find_if(sheet.items.begin(), sheet.items.end(), [](const MirrorItem& i) {
                    return i.text == "Resmi Kaydet";
                })->disabled) << "no picture to save";
    EXPECT_FALSE(ovelta::PressDescribed(sheet, save));
    Press("Kapat");
    EXPECT_FALSE(ov::ShareSheet::IsOpen());
    ov::ShareSheet::SetPresentsSheet(false);

    ov::Toast::instance->ShowToast("Kaydedildi", 2);
    ScreenDescription toast = DescribeScreen();
    EXPECT_EQ(toast.status, "Kaydedildi");
    EXPECT_TRUE(toast.dialog.empty());
    EXPECT_GE(ButtonIndex(toast, "Üniteler"), 0);
    host->Wait(2.5);
    EXPECT_EQ(DescribeScreen().status, "");
}

// A shipped picture is read as the bank describes it, after the question's
// text; R opens the description as a dialog of its own.
TEST_F(ScreenMirrorTest, AQuestionsPictureIsReadAsItsDescription) {
    ov::Prefs().SetInt("Unite", 10);   // the geometry unit's first topic opens on a figure
    ov::Prefs().SetInt("Konu", 1);
    host->Load("TestScene1");
    LoadQuestion* test = LoadQuestion::instance.get();
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(test->questionImage->gameObject().activeInHierarchy() && test->questionImage->sprite);
    const std::string words = ov::bank::BankPictureDescriptions().FindName(test->questionImage->sprite->name);
    ASSERT_FALSE(words.empty()) << test->questionImage->sprite->name;
    ScreenDescription d = DescribeScreen();
    auto picture = std::find_if(d.items.begin(), d.items.end(),
                                [](const MirrorItem& i) { return i.kind == MirrorItem::Kind::Picture; });
    ASSERT_NE(picture, d.items.end()) << ovelta::DescriptionJson(d);
    EXPECT_EQ(picture->text, words);
    auto question = std::find_if(d.items.begin(), d.items.end(), [](const MirrorItem& i) {
        return i.kind == MirrorItem::Kind::Text && i.text.find("Şekilde") != std::string::npos;
    });
    EXPECT_LT(question, picture) << "the question's text is read before its picture";
    EXPECT_NE(ovelta::DescriptionJson(d).find("\"k\":\"i\""), std::string::npos);

    host->Key("R");
    d = DescribeScreen();
    EXPECT_EQ(d.dialog, "Resmin Açıklaması");
    EXPECT_TRUE(std::any_of(d.items.begin(), d.items.end(),
                            [&](const MirrorItem& i) { return i.kind == MirrorItem::Kind::Text && i.text == words; }));
    Press("Kapat");
    EXPECT_TRUE(DescribeScreen().dialog.empty());
}

}  // namespace
