// The sharing and feedback controls on the app's own screens, in every
// variant: the rate prompt on the main menu counts that variant's own name,
// the share, help-share and report buttons do what they are bound to, the
// toast manager is there once, and the panels these controls open or share
// lay out cleanly (labels fit, buttons apart and on the display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/app_setup.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/text_size.h"
#include "platform/host/headless_host.h"
#include "platform/share/share.h"
#include "platform/toast/toast.h"
#include "social/toast_manager.h"
#include "bank/bank_read.h"
#include "exam/load_exam.h"
#include "practice/load_question.h"

using namespace ov;

namespace {

struct Display {
    int w, h;
};
const Display kDisplays[] = {{1080, 1920}, {1536, 2048}, {1080, 2160}, {1080, 2340}, {1080, 2520}};

bool Overlaps(const RectF& a, const RectF& b) {
    const float e = 0.5f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

bool IsAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = b->parent(); o; o = o->parent())
        if (o == a) return true;
    return false;
}

bool InScrollView(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<ScrollView>()) return true;
    return false;
}

// Labels fit, shown buttons are apart and on the display: in the panel
// `scope` (what lies under a panel is covered by it), or the whole screen.
void CheckLayout(const std::string& where, const Display& d, Renderer& renderer, GameObject* scope = nullptr) {
    std::vector<std::pair<GameObject*, RectF>> buttons;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        RectF r = Engine::Get().PixelRect(o);
        if (auto* t = o.GetComponent<Text>(); t && t->enabled && !t->text.empty() && t->color.a > 0) {
            TextStyle style = DrawnTextStyle(*t, Engine::Get().CanvasScale(o.scene()), r, renderer);
            Vec2 size = renderer.MeasureText(t->text, style, style.wrap ? r.w : 0);
            EXPECT_LE(size.x, r.w + 1) << where << ": text of " << o.Path() << " is wider than its rectangle";
            EXPECT_LE(size.y, r.h + 1) << where << ": text of " << o.Path() << " is taller than its rectangle";
        }
        if (o.GetComponent<Button>()) buttons.push_back({&o, r});
        for (auto& ch : o.children()) walk(*ch);
    };
    if (scope)
        walk(*scope);
    else
        for (GameObject* root : Engine::Get().roots()) walk(*root);
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto [a, ra] = buttons[i];
        // A button in a scroll view's list is brought into view by scrolling.
        EXPECT_TRUE(InScrollView(*a) ||
                    (ra.x >= -0.5f && ra.y >= -0.5f && ra.x + ra.w <= d.w + 0.5f && ra.y + ra.h <= d.h + 0.5f))
            << where << ": " << a->Path() << " leaves the display";
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            auto [b, rb] = buttons[j];
            if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
            EXPECT_FALSE(Overlaps(ra, rb)) << where << ": buttons " << a->Path() << " and " << b->Path() << " overlap";
        }
    }
}

class PlacementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }

    void Open(const std::string& scene, const Display& d) {
        host.reset();
        host = std::make_unique<HeadlessHost>(HostOptions{.width = d.w, .height = d.h});
        Prefs().SetInt("firstTime", 1);
        Prefs().SetInt("Unite", 1);
        Prefs().SetInt("Konu", 1);
        host->Load(scene);
        host->Frames(2);
        ShareSheet::TakeShares();
        Application::TakeOpenedUrls();
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("OVELTA_SCREENSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        host->Screenshot(std::string(dir) + "/" + name);
    }
    void TearDown() override { host.reset(); }
    void ExpectNoRatePromptAtThree(const std::string& scene);
    // Some shown object of the loaded screens has this name.
    static bool AnyShownNamed(const std::string& name) {
        std::function<bool(GameObject&)> walk = [&](GameObject& o) {
            if (!o.activeSelf() || o.isDestroyed()) return false;
            if (o.name == name) return true;
            for (auto& ch : o.children())
                if (walk(*ch)) return true;
            return false;
        };
        for (GameObject* root : Engine::Get().roots())
            if (walk(*root)) return true;
        return false;
    }
    std::unique_ptr<HeadlessHost> host;
};

// A test or exam screen started while the count stands at 3 asks nothing (no
// prompt over question 1 with the clock running) and leaves the count to the
// main menu, which then asks once.
void PlacementTest::ExpectNoRatePromptAtThree(const std::string& scene) {
    Prefs().SetInt("anaMenuCount", 3);
    host->Load(scene);
    host->Frames(1);
    EXPECT_EQ(host->Field("Paylasim.rateUsDialog"), "none") << scene;
    EXPECT_FALSE(AnyShownNamed("RateUsPanel")) << scene;
    EXPECT_EQ(Prefs().GetInt("anaMenuCount"), 3) << scene;
    host->Load("HazirlikScene1");
    host->Frames(1);
    EXPECT_TRUE(host->Shown("/Canvas/RateUsPanel")) << "after " << scene;
    host->Load("HazirlikScene1");
    host->Frames(1);
    EXPECT_FALSE(host->Shown("/Canvas/RateUsPanel")) << "once only, after " << scene;
}

TEST_F(PlacementTest, EachMainMenuVariantCountsItsOwnOpeningsAndPromptsAtTheFourth) {
    for (int v = 1; v <= 5; ++v) {
        const Display d = kDisplays[v - 1];
        std::string scene = "HazirlikScene" + std::to_string(v);
        Open(scene, d);
        EXPECT_EQ(host->Field("Paylasim.sceneName"), scene);
        EXPECT_EQ(Prefs().GetInt("anaMenuCount"), 1) << scene;
        EXPECT_FALSE(host->Shown("/Canvas/RateUsPanel")) << scene;

        Prefs().SetInt("anaMenuCount", 3);
        host->Load(scene);
        host->Frames(1);
        ASSERT_TRUE(host->Shown("/Canvas/RateUsPanel")) << scene;
        EXPECT_EQ(Prefs().GetInt("anaMenuCount"), 4) << scene;
        CheckLayout(scene + " rate prompt", d, *host->renderer(), &host->Resolve("/Canvas/RateUsPanel"));
        Shot(scene + "_rate_prompt.png");
        host->Tap("/Canvas/RateUsPanel/Card/SimdiButton");
        EXPECT_FALSE(host->Shown("/Canvas/RateUsPanel"));
        EXPECT_TRUE(host->Shown("/Canvas/LoadingPanel"));
        EXPECT_EQ(Application::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.tarnwick.ovelta"});
        host->Wait(3.1);
        EXPECT_FALSE(host->Shown("/Canvas/LoadingPanel"));

        host->Tap("/Canvas/TitleBar/ShareButton");
        auto shares = ShareSheet::TakeShares();
        ASSERT_EQ(shares.size(), 1u) << scene;
        EXPECT_EQ(shares[0].text.rfind("Bu uygulamayı dene.", 0), 0u);
        ASSERT_EQ(shares[0].files.size(), 1u);
        EXPECT_EQ(std::filesystem::path(shares[0].files[0]).filename(), "Image.png");
        host->Wait(3.1);

        host->Resolve("/Canvas/SettingPanel").SetActive(true);
        host->Frames(1);
        CheckLayout(scene + " settings", d, *host->renderer(), &host->Resolve("/Canvas/SettingPanel"));
        host->Tap("/Canvas/SettingPanel/Scroll/Stack/Degerlendir");
        EXPECT_EQ(Application::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.tarnwick.ovelta"});
    }
    // The un-numbered menu counts under its own name too.
    Open("HazirlikScene", kDisplays[0]);
    EXPECT_EQ(host->Field("Paylasim.sceneName"), "HazirlikScene");
    EXPECT_EQ(Prefs().GetInt("anaMenuCount"), 1);
}

TEST_F(PlacementTest, PracticeScreensShareForHelpReportTheQuestionAndShareTheResult) {
    for (int v = 1; v <= 5; ++v) {
        const Display d = kDisplays[v - 1];
        std::string scene = "TestScene" + std::to_string(v);
        Open(scene, d);
        if (host->Shown("/Canvas/SoruYokPanel")) FAIL() << scene << ": no questions for unit 1, topic 1";
        host->Tap("/Canvas/QuestionCard/HelpShareButton");
        auto shares = ShareSheet::TakeShares();
        ASSERT_EQ(shares.size(), 1u) << scene;
        EXPECT_EQ(shares[0].text.rfind("Bu soru için yardım edermisin?", 0), 0u);
        EXPECT_EQ(shares[0].files.size(), 1u);
        Shot(scene + "_question.png");
        host->Wait(3.1);

        host->Tap("/Canvas/QuestionCard/ReportButton");
        auto urls = Application::TakeOpenedUrls();
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_EQ(urls[0].rfind("mailto:destek@tarnwick.com?subject=Ovelta%20Uygulamas%c4%b1%2c%20Hata%20Bildirimi"
                                "&body=%0aUnite%3a%201%0aKonu%3a%201%0a", 0), 0u) << urls[0];

        host->Resolve("/Canvas/TestBittiPanel").SetActive(true);
        host->Frames(1);
        CheckLayout(scene + " end panel", d, *host->renderer(), &host->Resolve("/Canvas/TestBittiPanel"));
        host->Tap("/Canvas/TestBittiPanel/Card/ShareButton");
        shares = ShareSheet::TakeShares();
        ASSERT_EQ(shares.size(), 1u) << scene;
        EXPECT_EQ(shares[0].text.rfind("İşte test sonucum!", 0), 0u);
        host->Wait(3.1);
        Shot(scene + "_end_panel.png");

        ExpectNoRatePromptAtThree(scene);
    }
}

TEST_F(PlacementTest, ExamScreensShareForHelpReportTheQuestionAndShareTheResult) {
    for (int v = 1; v <= 5; ++v) {
        const Display d = kDisplays[v - 1];
        std::string scene = std::to_string(v);
        Open(scene, d);
        CheckLayout("exam " + scene, d, *host->renderer());
        host->Tap("/Canvas/TitleBar/HelpShareButton");
        auto shares = ShareSheet::TakeShares();
        ASSERT_EQ(shares.size(), 1u) << scene;
        EXPECT_EQ(shares[0].text.rfind("Bu soru için yardım edermisin?", 0), 0u);
        host->Wait(3.1);
        Shot("exam" + scene + "_question.png");

        host->Tap("/Canvas/TitleBar/ReportButton");
        auto urls = Application::TakeOpenedUrls();
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_NE(urls[0].find("&body=%0aUnite%3a%201%0aKonu%3a%201%0a"), std::string::npos) << urls[0];

        host->Resolve("/Canvas/ResultPanel").SetActive(true);
        host->Frames(1);
        CheckLayout("exam " + scene + " result", d, *host->renderer(), &host->Resolve("/Canvas/ResultPanel"));
        host->Tap("/Canvas/ResultPanel/Card/ShareButton");
        shares = ShareSheet::TakeShares();
        ASSERT_EQ(shares.size(), 1u) << scene;
        EXPECT_EQ(shares[0].text.rfind("İşte test sonucum!", 0), 0u);
        host->Wait(3.1);
        Shot("exam" + scene + "_result.png");

        ExpectNoRatePromptAtThree(scene);
    }
}

// A report from a mixed test or exam (Unite 11 to 13) names the unit and topic
// of the question on screen, read from its own elements.
TEST_F(PlacementTest, AReportFromAMixedTestNamesTheQuestionsOwnUnitAndTopic) {
    struct Case {
        const char* scene;
        int mixed;
        const char* report;
    };
    const Case cases[] = {{"TestScene1", 11, "/Canvas/QuestionCard/ReportButton"},
                          {"1", 12, "/Canvas/TitleBar/ReportButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene, kDisplays[0]);
        Prefs().SetInt("Unite", c.mixed);
        host->Load(c.scene);
        host->Frames(2);
        Application::TakeOpenedUrls();
        std::string text;
        int index = 0;
        if (std::string(c.scene) == "1") {
            text = LoadExam::instance->xmlData;
            index = LoadExam::instance->soruIndexList[size_t(LoadExam::instance->soruIndex)];
        } else {
            text = LoadQuestion::instance->data;
            index = LoadQuestion::instance->soruindex;
        }
        ov::xml::Document doc = ov::bank::ParseBankText(text, "hepsi.xml");
        ov::xml::Node question = ov::bank::IndexQuestions(doc).At(size_t(index));
        const std::string unite = question.Child("unite").TextContent(), konu = question.Child("konu").TextContent();
        ASSERT_FALSE(unite.empty());
        host->Tap(c.report);
        auto urls = Application::TakeOpenedUrls();
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_NE(urls[0].find("&body=%0aUnite%3a%20" + unite + "%0aKonu%3a%20" + konu + "%0a"), std::string::npos)
            << urls[0];
        EXPECT_EQ(urls[0].find("Unite%3a%20" + std::to_string(c.mixed)), std::string::npos) << urls[0];
    }
}

TEST_F(PlacementTest, ScreensWhereAnAdMayNotBeReadyKeepOneToastManager) {
    Open("HazirlikScene1", kDisplays[0]);
    ASSERT_TRUE(ToastManager::instance);
    ToastManager* first = ToastManager::instance.get();
    for (const char* scene : {"TestScene1", "1", "HazirlikScene1", "TestScene1"}) {
        host->Load(scene);
        host->Frames(1);
        EXPECT_EQ(ToastManager::instance.get(), first) << scene;
    }
    int managers = 0;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.isDestroyed()) return;
        if (o.GetComponent<ToastManager>()) ++managers;
        for (auto& c : o.children()) walk(*c);
    };
    for (GameObject* r : Engine::Get().roots()) walk(*r);
    EXPECT_EQ(managers, 1);
    host->Call("ToastManager.ShowToast", std::nullopt);
    ASSERT_TRUE(Toast::instance);
    EXPECT_TRUE(Toast::instance->Showing());
    host->Wait(0.5);
    Shot("toast_on_test_screen.png");
}

}  // namespace
