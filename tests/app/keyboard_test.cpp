// The keyboard as a desktop user uses it, on the real scenes and the shipped
// bank: a practice test and an exam to their results with keys alone, Escape
// backing out of every dialog, panel and full-screen ad, keys never reaching a
// control under a dialog, and the statistics list scrolled by keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/app_setup.h"
#include "app/components.h"
#include "app/keyboard_map.h"
#include "exam/load_exam.h"
#include "platform/engine/application.h"
#include "practice/load_question.h"
#include "platform/ads/network.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    void SetUp() override {
        host = std::make_unique<ov::HeadlessHost>(ov::HostOptions{.seed = 7, .draw = false});
        ov::Prefs().SetInt("anaMenuCount", 100);   // past the rate prompt's opening count
        host->Start();
        host->Key("Enter");                          // the entry screen's tap
        host->Wait(2.2);
        ASSERT_EQ(host->Scene(), "HazirlikScene1");
        if (host->Shown("TutorialScript.tutorialPanel")) host->Key("Escape");
    }
    // Tab until the focus is on the named control (the ring's order is the
    // screen's drawing order), then Enter.
    void TabTo(const std::string& name) {
        for (int i = 0; i < 40; i++) {
            host->Key("Tab");
            ov::GameObject* f = ov::Engine::Get().keys().focused();
            if (f && f->name == name) {
                host->Key("Enter");
                return;
            }
        }
        FAIL() << "Tab never reached " << name;
    }
    bool shownByName(const std::string& name) {
        bool found = false;
        ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
            if (o.name == name) found = true;
        });
        return found;
    }
    std::unique_ptr<ov::HeadlessHost> host;
};

TEST_F(KeyboardTest, APracticeTestRunsToItsResultWithKeysAlone) {
    TabTo("Test10");
    host->Wait(3.5);
    ASSERT_EQ(host->Scene(), "TestScene1");
    const char* keys[] = {"1", "B", "3", "D", "5"};
    for (int i = 0; i < 60 && !shownByName("EndCue"); i++) {
        if (shownByName("DevamPanel")) host->Key("Enter");   // "Yanlış cevap": Devam
        else host->Key(keys[i % 5]);
        host->Wait(1.2);
    }
    ASSERT_TRUE(shownByName("EndCue"));
    host->Key("Enter");                                       // Bitir
    EXPECT_TRUE(host->Shown("LoadQuestion.testBittiPanel"));
    EXPECT_FALSE(ov::Prefs().GetString("istatistik").empty());
}

TEST_F(KeyboardTest, AnExamRunsToItsResultWithKeysAlone) {
    TabTo("Sinav10");
    host->Wait(3.5);
    ASSERT_EQ(host->Scene(), "1");   // the exam screen
    for (int q = 0; q < 10; q++) {
        host->Key(q % 2 ? "B" : "1");
        host->Key(q % 2 ? "PageDown" : "Right");
        host->Wait(0.6);   // the question-change animation
    }
    host->Key("Left");    // Önceki, then on again
    host->Wait(0.6);
    host->Key("PageDown");
    host->Wait(0.6);
    TabTo("Finish");      // Sınavı Bitir
    ASSERT_TRUE(shownByName("FinishDialog"));
    TabTo("Yes");         // Evet, Bitir
    host->Wait(0.5);
    EXPECT_TRUE(shownByName("ResultPanel"));
}

// Enter moves through the exam and stops on the last question; it never opens
// the finish, and in the finish dialog its default keeps the exam going.
TEST_F(KeyboardTest, EnterInTheExamGoesToTheNextQuestionAndTheFinishDialogKeepsTheWork) {
    TabTo("Sinav10");
    host->Wait(3.5);
    ASSERT_EQ(host->Scene(), "1");
    const LoadExam& exam = *LoadExam::instance;
    host->Key("1");
    for (int i = 0; i < 12; i++) {
        host->Key("Enter");
        host->Wait(0.6);
        EXPECT_EQ(exam.soruIndex, std::min(i + 1, 9));
    }
    EXPECT_FALSE(shownByName("FinishDialog"));
    TabTo("Finish");
    ASSERT_TRUE(shownByName("FinishDialog"));
    host->Key("Enter");
    EXPECT_FALSE(shownByName("FinishDialog"));
    EXPECT_FALSE(exam.controlMode) << "Enter's default is Hayır, Devam Et";
    TabTo("Finish");
    host->Key("Space");
    EXPECT_FALSE(exam.controlMode);
    EXPECT_EQ(exam.countTimer, 1) << "the clock runs again";
}

// The window's close button (Alt+F4, the desktop's quit) during a test or an
// exam with answers asks the home control's question; its leave answer quits.
// Without answers, and on the menus, the app quits at once.
TEST_F(KeyboardTest, ClosingTheWindowWithAnswersAsksFirstAndElsewhereQuits) {
    struct Case { const char* open; const char* answer; };
    for (Case c : {Case{"Sinav10", "1"}, Case{"Test10", "1"}}) {
        SCOPED_TRACE(c.open);
        ov::Application::ResetQuit();
        host->Load("HazirlikScene1");
        TabTo(c.open);
        host->Wait(3.5);
        ov::Application::RequestClose();
        EXPECT_TRUE(ov::Application::IsQuitting()) << "nothing answered yet";
        ov::Application::ResetQuit();
        host->Key(c.answer);
        host->Wait(2);
        if (shownByName("DevamPanel")) host->Key("Escape");   // a wrong practice answer: Devam
        ov::Application::RequestClose();
        EXPECT_FALSE(ov::Application::IsQuitting());
        ASSERT_TRUE(shownByName("LeaveDialog"));
        host->Key("Enter");                                    // the default stays
        EXPECT_FALSE(shownByName("LeaveDialog"));
        EXPECT_FALSE(ov::Application::IsQuitting());
        ov::Application::RequestClose();
        TabTo("Leave");
        EXPECT_TRUE(ov::Application::IsQuitting()) << "leaving a close request quits";
    }
    ov::Application::ResetQuit();
    host->Load("HazirlikScene1");
    ov::Application::RequestClose();
    EXPECT_TRUE(ov::Application::IsQuitting());
    ov::Application::ResetQuit();
}

// Escape on the wrong-answer card is its Devam; the statistics' clear dialog
// answers Enter and Space with Vazgeç, and keeps the records.
TEST_F(KeyboardTest, EscapeContinuesAfterAWrongAnswerAndTheClearDialogTakesEnterAndSpace) {
    TabTo("Test10");
    host->Wait(3.5);
    for (int i = 0; i < 5 && !shownByName("DevamPanel"); i++) {
        host->Key(std::to_string(i + 1));
        host->Wait(1.6);
    }
    ASSERT_TRUE(shownByName("DevamPanel"));
    const int before = LoadQuestion::instance->ii;
    host->Key("Escape");
    EXPECT_FALSE(shownByName("DevamPanel"));
    EXPECT_EQ(LoadQuestion::instance->ii, before + 1) << "Devam went on to the next question";

    ov::Prefs().SetString("istatistik", "10|07|03|070|00:04:12|00:25");
    host->Load("IstatistikScene");
    for (const char* key : {"Enter", "Space"}) {
        SCOPED_TRACE(key);
        TabTo("TumunuSil");
        ASSERT_TRUE(shownByName("DialogPanel"));
        host->Key(key);
        EXPECT_FALSE(shownByName("DialogPanel"));
        EXPECT_TRUE(ov::Prefs().HasKey("istatistik"));
    }
}

// After a panel or dialog closes the focus is back on the control that opened
// it, never on one that quits; Up and Down walk the unit list like Tab, in
// reading order.
TEST_F(KeyboardTest, TheFocusReturnsAfterAPanelAndArrowsWalkTheLists) {
    TabTo("AyarlarButton");
    ASSERT_TRUE(shownByName("SettingPanel"));
    host->Key("Escape");
    ASSERT_FALSE(shownByName("SettingPanel"));
    ov::GameObject* f = ov::Engine::Get().keys().focused();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, "AyarlarButton");
    host->Key("Enter");
    EXPECT_TRUE(shownByName("SettingPanel")) << "a stray Enter opens Ayarlar again, it does not quit";
    EXPECT_FALSE(ov::Application::IsQuitting());
    host->Key("Escape");

    TabTo("UnitelerButton");
    host->Wait(0.2);
    TabTo("Unite1");
    host->Wait(0.2);
    host->Key("Escape");   // back to the unit list
    host->Wait(0.2);
    std::vector<std::string> walked;
    for (int i = 0; i < 3; i++) {
        host->Key("Down");
        ov::GameObject* at = ov::Engine::Get().keys().focused();
        ASSERT_NE(at, nullptr);
        walked.push_back(at->name);
    }
    host->Key("Up");
    ASSERT_NE(ov::Engine::Get().keys().focused(), nullptr);
    EXPECT_EQ(ov::Engine::Get().keys().focused()->name, walked[1]);
    EXPECT_NE(walked[0], walked[1]);
}

TEST_F(KeyboardTest, EscapeClosesTheTopDialogAndAKeyNeverReachesWhatIsUnderIt) {
    TabTo("Sinav10");
    host->Wait(3.5);
    host->Key("1");
    host->Key("Escape");                                      // home control: asks first
    ASSERT_TRUE(shownByName("LeaveDialog"));
    host->Key("Right");                                       // Next is under the dialog
    host->Key("Escape");                                      // Devam Et
    EXPECT_FALSE(shownByName("LeaveDialog"));
    EXPECT_EQ(host->Scene(), "1");
    host->Key("Escape");
    host->Key("Tab");
    ov::GameObject* f = ov::Engine::Get().keys().focused();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->name == "Stay" || f->name == "Leave") << f->name;   // the ring stays in the dialog
    host->Key("Enter");
    EXPECT_FALSE(shownByName("LeaveDialog"));
}

TEST_F(KeyboardTest, EscapeClosesMenuPanelsTheFullScreenAdAndTheStatisticsDialog) {
    struct Case { const char* open; const char* panel; };
    for (Case c : {Case{"YardimButton", "HelpPanel"}, Case{"AyarlarButton", "SettingPanel"}}) {
        SCOPED_TRACE(c.open);
        TabTo(c.open);
        ASSERT_TRUE(shownByName(c.panel));
        if (std::string(c.panel) == "HelpPanel")
            EXPECT_NE(host->Text("/Canvas/HelpPanel/Card/Body").find("Klavye: 1–5 ya da A–E"), std::string::npos)
                << "Yardım names the keys";
        host->Key("Escape");
        EXPECT_FALSE(shownByName(c.panel));
    }
    // A topic practice test opens behind an interstitial: Escape is its close mark.
    TabTo("UnitelerButton");
    host->Wait(0.2);
    TabTo("Unite3");
    TabTo("Konu1");
    host->Wait(3.1);
    ASSERT_NE(ov::ads::Network::Instance().ShownKind(), "none");
    host->Key("Escape");
    EXPECT_EQ(ov::ads::Network::Instance().ShownKind(), "none");
}

TEST_F(KeyboardTest, TheStatisticsListScrollsWithHomeEndAndPages) {
    std::string records;
    for (int i = 0; i < 100; i++) records += (i ? "\n*" : "") + std::string("10|07|03|070|00:04:12|00:25");
    ov::Prefs().SetString("istatistik", records);
    TabTo("IstatistikButton");
    ov::ScrollView* list = nullptr;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (auto* sv = o.GetComponent<ov::ScrollView>()) list = sv;
    });
    ASSERT_NE(list, nullptr);
    host->Key("End");
    const float end = list->offset;
    EXPECT_GT(end, 1000);
    host->Key("PageUp");
    EXPECT_LT(list->offset, end);
    host->Key("Down");
    host->Key("Home");
    EXPECT_EQ(list->offset, 0);
}

TEST(KeyNames, EveryNameReadsBackAndOthersAreRefused) {
    for (const std::string& name : ov::KeyNames()) {
        SCOPED_TRACE(name);
        auto key = ov::ParseKeyName("Shift+" + name);
        ASSERT_TRUE(key);
        EXPECT_EQ(ov::KeyName(*key), "Shift+" + name);
    }
    EXPECT_EQ(ov::ParseKeyName("a"), ov::ParseKeyName("A"));
    for (const char* bad : {"", "6", "F", "Shift+", "Ctrl+A", "enter"}) EXPECT_FALSE(ov::ParseKeyName(bad)) << bad;
}

}  // namespace

// Every object name in the key map is an object of the app's scenes (a control
// one holding a button): a renamed or removed control fails here instead of its
// key silently pressing nothing.
TEST(KeyMap, EveryNamedObjectIsInTheScenes) {
    ovelta::RegisterAppComponents();
    ov::HeadlessHost host({.draw = false});
    std::set<std::string> objects, buttons;
    for (const auto& entry : std::filesystem::directory_iterator(ov::Resources::ScenesFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::unique_ptr<ov::Scene> scene = ov::LoadSceneFile(entry.path().stem().string());
        ov::VisitTrees(scene->roots, ov::TreeWalk::Alive, [&](ov::GameObject& o) {
            objects.insert(o.name);
            if (o.GetComponent<ov::Button>()) buttons.insert(o.name);
        });
    }
    ASSERT_FALSE(buttons.empty());
    for (const auto& [control, whenShown] : ovelta::KeyMapObjectNames()) {
        EXPECT_TRUE(buttons.count(std::string(control))) << control << " is no button of the scenes";
        if (!whenShown.empty()) EXPECT_TRUE(objects.count(std::string(whenShown))) << whenShown << " is no object of the scenes";
    }
}
