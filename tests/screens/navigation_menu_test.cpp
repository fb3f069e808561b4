// The main menu on its real screen: quick tests and exams, the panel handlers,
// the way home, and the tutorial overlay.
#include "navigation_fixture.h"
#include "platform/ads/network.h"

using namespace navigation_testing;

namespace {
const std::string kBlock = "/Canvas/MenuPanel/Stack/Block/";
}

struct QuickEntry {
    const char* button;
    int unite;
    int uniteNo;             // written beside by the preparation handler; -1: not written
    const char* request;
};

class QuickEntries : public NavigationTest, public ::testing::WithParamInterface<QuickEntry> {};

// Each quick test writes its mixed-test code and Konu 1 and asks for the test screen
// at once; each mixed exam and the TYT Denemesi do the same for the exam screen.
TEST_P(QuickEntries, WriteTheChoiceAndRequestTheScreenWithNoWait) {
    const QuickEntry& e = GetParam();
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetInt("Konu", 7);
    h.Tap(kBlock + e.button);
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), e.unite);
    EXPECT_EQ(ov::Prefs().GetInt("Konu"), 1);
    if (e.uniteNo >= 0) EXPECT_EQ(ov::Prefs().GetInt("uniteNo"), e.uniteNo);
    else EXPECT_FALSE(ov::Prefs().HasKey("uniteNo"));
    EXPECT_EQ(Requests(), std::vector<std::string>{e.request});
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuickEntries,
                         ::testing::Values(QuickEntry{"Test10", 11, 11, "TestScene1"},
                                           QuickEntry{"Test20", 12, 22, "TestScene1"},
                                           QuickEntry{"Test30", 13, 33, "TestScene1"},
                                           QuickEntry{"Sinav10", 11, -1, "1"},
                                           QuickEntry{"Sinav20", 12, -1, "1"},
                                           QuickEntry{"Sinav30", 13, -1, "1"},
                                           QuickEntry{"TytDenemeButton", 15, -1, "1"}));

TEST_F(NavigationTest, QuickTestGoesToTheVariantOfTheDisplay) {
    ov::HeadlessHost& h = Host(1536, 2048);
    ov::Prefs().SetInt("firstTime", 1);
    h.Load("HazirlikScene2");
    Drain();
    h.Call("LoadGiris.OtuzSoru", std::nullopt);
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 13);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene2"});
}

TEST_F(NavigationTest, HelpOpensOverTheMenuAndClosesBackToIt) {
    ov::HeadlessHost& h = Menu();
    h.Tap(kBlock + "YardimButton");
    EXPECT_TRUE(h.Shown("LoadGiris.helpPanel"));
    EXPECT_TRUE(h.Shown("LoadGiris.menuPanel"));
    h.Tap("LoadGiris.helpPanel/Card/Kapat");
    EXPECT_FALSE(h.Shown("LoadGiris.helpPanel"));
    EXPECT_TRUE(h.Shown("LoadGiris.menuPanel"));
}

// Every panel the menu opens has a visible control that leads back to the menu.
TEST_F(NavigationTest, EveryPanelHasAVisibleWayBack) {
    struct Case { const char* open; const char* panel; const char* back; };
    const Case cases[] = {
        {"UnitelerButton", "LoadGiris.unitePanel", "LoadGiris.unitePanel/Bar/BackButton"},
        {"IstatistikButton", "LoadGiris.statPanel", "LoadGiris.statPanel/Bar/BackButton"},
        {"AyarlarButton", "LoadGiris.settingPanel", "LoadGiris.settingPanel/Bar/BackButton"},
        {"DigerButton", "LoadGiris.moreAppPanel", "LoadGiris.moreAppPanel/Card/CloseButton"},
    };
    ov::HeadlessHost& h = Menu();
    for (const Case& c : cases) {
        h.Tap(kBlock + c.open);
        EXPECT_TRUE(h.Shown(c.panel)) << c.open;
        h.Tap(c.back);
        EXPECT_FALSE(h.Shown(c.panel)) << c.back;
        EXPECT_TRUE(h.Shown("LoadGiris.menuPanel")) << c.back;
    }
}

TEST_F(NavigationTest, LinksOpenTheConfiguredAddresses) {
    ov::HeadlessHost& h = Menu();
    h.Tap(kBlock + "AyarlarButton");
    h.Tap("LoadGiris.settingPanel/Scroll/Stack/Gizlilik");
    h.Tap("LoadGiris.settingPanel/Scroll/Stack/WebSitesi");
    h.Call("LoadGiris.OpenMarket", std::nullopt);
    EXPECT_EQ(ov::Application::TakeOpenedUrls(),
              (std::vector<std::string>{"https://www.tarnwick.com/gizlilik-politikasi", "https://www.tarnwick.com",
                                        "https://play.google.com/store/apps/dev?id=6048213379015542817"}));
}

TEST_F(NavigationTest, QuitButtonsAskTheAppToQuit) {
    ov::HeadlessHost& h = Menu("HazirlikScene");
    ov::Application::ResetQuit();
    h.Tap("/Canvas/TitleBar/CloseButton");
    EXPECT_TRUE(ov::Application::IsQuitting());
    ov::Application::ResetQuit();
    h.Tap(kBlock + "CikisButton");
    EXPECT_TRUE(ov::Application::IsQuitting());
    ov::Application::ResetQuit();
}

TEST_F(NavigationTest, MainMenuTakesTheBannerDownAndAsksForTheMenuVariant) {
    ov::HeadlessHost& h = Menu("UniteScene");
    h.Wait(3);
    ASSERT_TRUE(ov::ads::Network::Instance().BannerShown());
    Drain();
    h.Tap("/Canvas/UnitePanel/Bar/BackButton");
    EXPECT_FALSE(ov::ads::Network::Instance().BannerShown());
    EXPECT_EQ(Requests(), std::vector<std::string>{"HazirlikScene1"});
}

// ---- the tutorial overlay ---------------------------------------------------

TEST_F(NavigationTest, TutorialShowsOnAFreshStoreAndHidesForGoodOnceDismissed) {
    ov::HeadlessHost& h = Host();
    h.Load("HazirlikScene1");
    EXPECT_TRUE(h.Shown("TutorialScript.tutorialPanel"));
    EXPECT_EQ(h.Field("TutorialScript.tutorialShow"), "true");
    h.Tap("TutorialScript.tutorialPanel/Card/Anladim");
    EXPECT_FALSE(h.Shown("TutorialScript.tutorialPanel"));
    EXPECT_EQ(ov::Prefs().GetInt("firstTime"), 1);
    h.Load("HazirlikScene1");
    EXPECT_FALSE(h.Shown("TutorialScript.tutorialPanel"));
    EXPECT_EQ(h.Field("TutorialScript.tutorialShow"), "false");
    h.Call("TutorialScript.HideTutorialPanel", std::nullopt);   // dismissing again changes nothing
    EXPECT_EQ(ov::Prefs().GetInt("firstTime"), 1);
    EXPECT_FALSE(h.Shown("TutorialScript.tutorialPanel"));
}

TEST_F(NavigationTest, TutorialStaysHiddenForAnyStoredFirstTime) {
    for (int stored : {0, 1, -5, 42}) {
        ov::HeadlessHost& h = Host();
        ov::Prefs().SetInt("firstTime", stored);
        h.Load("HazirlikScene3");
        EXPECT_FALSE(h.Shown("TutorialScript.tutorialPanel")) << stored;
    }
}
