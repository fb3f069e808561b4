// The statistics screen on its real scene: the stored text or its no-records
// notice, the way back to the main menu, the one clear control, and the second
// clearing dialog (no longer on the screen, still bindable) on a stand-in panel.
#include <gtest/gtest.h>

#include <memory>

#include "app/app_setup.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "stats/istatistik.h"

namespace {
const std::string kExample = "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37";
const std::string kExampleText = "10   07   03   070   00:04:12   00:25\n*20   13   5   65   00:12:31   00:00:37";

class StatisticsScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    ov::HeadlessHost& Open(const std::string* stored) {
        // The unit and topic lists of the screen tests serve the menu this screen leads to.
        host.reset();   // one host at a time: the engine is shared
        host = std::make_unique<ov::HeadlessHost>(ov::HostOptions{
            .width = 1080, .height = 2340, .bankDir = std::string(OVELTA_TEST_DATA) + "/screens/fixtures/bank"});
        if (stored) ov::Prefs().SetString("istatistik", *stored);
        ov::Log::TakeRecorded();
        host->Load("IstatistikScene");
        ov::SceneManager::ClearRequestLog();
        return *host;
    }
    Istatistik& screen() { return *std::static_pointer_cast<Istatistik>(host->LiveComponent("Istatistik")); }
    std::string label() { return screen().istatistikText->text; }
    bool emptyNoticeShown() { return host->Shown("Istatistik.emptyNotice"); }
    // The second dialog's operations, on a panel of the test's own.
    void GiveSecondDialogAPanel() {
        auto panel = std::make_shared<ov::GameObject>("StatClearPanel");
        host->Resolve("/Canvas").AddChild(panel);
        panel->SetActive(false);
        screen().statClearPanel = panel;
    }
    bool labelOn() { return screen().istatistikText->enabled; }
    std::unique_ptr<ov::HeadlessHost> host;
};
}  // namespace

TEST_F(StatisticsScreen, ShowsTheStoredTextWithSpacesForTheFieldSeparators) {
    Open(&kExample);
    EXPECT_EQ(label(), kExampleText);
    EXPECT_FALSE(emptyNoticeShown());
    auto lines = ov::Log::TakeRecorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "işlem tamam");
}

TEST_F(StatisticsScreen, AReadingThatCannotFillTheLabelIsLoggedAsNotDone) {
    ov::HeadlessHost& h = Open(&kExample);
    screen().istatistikText = nullptr;   // a screen whose label is missing
    ov::Log::TakeRecorded();
    h.Call("Istatistik.IstatistikOku", std::nullopt);
    auto lines = ov::Log::TakeRecorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "işlem tamam değil");
    for (const auto& line : lines) EXPECT_NE(line.text, "işlem tamam");
}

TEST_F(StatisticsScreen, AnEmptyStoreShowsAnEmptyLabelAndSaysSo) {
    ov::HeadlessHost& h = Open(nullptr);
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(emptyNoticeShown());
    EXPECT_EQ(h.Text("Istatistik.emptyNotice"), "Henüz kayıt yok.");
}

// Both ways back (the title bar's and the bottom button) open the main menu of
// the display's layout, not the single-layout menu whose ✕ quits the app.
TEST_F(StatisticsScreen, BackLeadsToTheMainMenuOfTheDisplaysLayout) {
    for (const char* back : {"/Canvas/TitleBar/BackButton", "/Canvas/Geri"}) {
        ov::HeadlessHost& h = Open(&kExample);
        h.Tap(back);
        EXPECT_EQ(ov::SceneManager::RequestLog(), std::vector<std::string>{"HazirlikScene4"}) << back;
        h.Frames(2);
        EXPECT_EQ(h.Scene(), "HazirlikScene4") << back;
    }
}

TEST_F(StatisticsScreen, OneClearControlOnTheScreen) {
    ov::HeadlessHost& h = Open(&kExample);
    EXPECT_EQ(h.Text("/Canvas/TumunuSil/Label"), "Tümünü Sil");
    EXPECT_THROW(h.Resolve("/Canvas/Sifirla"), ov::DriverError);
    EXPECT_EQ(h.Field("Istatistik.statClearPanel"), "none");
}

TEST_F(StatisticsScreen, ConfirmingTheFirstDialogClearsAndEmptiesTheLabelAtOnce) {
    ov::HeadlessHost& h = Open(&kExample);
    h.Tap("/Canvas/TumunuSil");
    EXPECT_TRUE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_FALSE(labelOn());
    h.Tap("Istatistik.dialogPanel/Card/Right");
    EXPECT_FALSE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_TRUE(labelOn());
    EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(emptyNoticeShown());
}

TEST_F(StatisticsScreen, CancellingTheFirstDialogKeepsEverything) {
    ov::HeadlessHost& h = Open(&kExample);
    h.Tap("/Canvas/TumunuSil");
    h.Tap("Istatistik.dialogPanel/Card/Left");
    EXPECT_FALSE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_TRUE(labelOn());
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample);
    EXPECT_EQ(label(), kExampleText);
}

TEST_F(StatisticsScreen, TheSecondDialogClearsAndEmptiesTheScreenAtOnce) {
    ov::HeadlessHost& h = Open(&kExample);
    GiveSecondDialogAPanel();
    h.Call("Istatistik.StatClearDialog", std::nullopt);
    EXPECT_TRUE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_TRUE(labelOn());
    h.Call("Istatistik.StatClearAnswer", "1");
    EXPECT_FALSE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
    EXPECT_EQ(label(), "") << "no deleted record stays on screen";
    EXPECT_TRUE(emptyNoticeShown());
}

TEST_F(StatisticsScreen, TheSecondDialogsOtherAnswers) {
    ov::HeadlessHost& h = Open(&kExample);
    GiveSecondDialogAPanel();
    h.Call("Istatistik.StatClearDialog", std::nullopt);
    for (const char* answer : {"0", "3", "-1"}) {
        h.Call("Istatistik.StatClearAnswer", answer);
        EXPECT_TRUE(h.Shown("Istatistik.statClearPanel")) << answer;
        EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample) << answer;
    }
    h.Call("Istatistik.StatClearAnswer", "2");   // keep
    EXPECT_FALSE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample);
}
