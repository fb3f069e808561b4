// The frame order, waiting routines, scene loads, pause and the UI event system.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/hand_over.h"
#include "platform/engine/log.h"
#include "platform/engine/overlay.h"
#include "platform/engine/time.h"
#include "fixture_scenes.h"
#include "probe.h"

using namespace ov;

namespace {
constexpr double kFrame = 1.0 / 60;

struct FrameTest : ::testing::Test {
    void SetUp() override {
        Engine::Reset();
        Reflection::Register<Probe>("Probe");
        Probe::events.clear();
        Probe::instance.reset();
        ASSERT_TRUE(Engine::Get().LoadSceneNow(kScenes + "probe.json"));
    }
    void TearDown() override { Probe::instance.reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(kFrame);
    }
    void tap(float x, float y) {
        Engine::Get().QueueMouse(true, x, y);
        Engine::Get().QueueMouse(false, x, y);
        frames(1);
    }
};

ov::Routine recordAfter(std::vector<std::string>& log, double seconds, bool real) {
    if (real) co_await WaitForSecondsRealtime{seconds};
    else co_await WaitForSeconds{seconds};
    log.push_back("done");
}
ov::Routine recordEndOfFrame(std::vector<std::string>& log) {
    co_await WaitForEndOfFrame{};
    log.push_back("EndOfFrame");
}
// Work for the next frame's hand-over, routine and end-of-frame steps, each
// writing its name into `log`.
void postHandOverAndRoutines(std::vector<std::string>& log) {
    HandOver::Post([&log] { log.push_back("HandOver"); });
    Probe::instance->StartCoroutine([](std::vector<std::string>& l) -> Routine {
        co_await WaitForNextFrame{};
        l.push_back("Routine");
    }(log));
    Probe::instance->StartCoroutine(recordEndOfFrame(log));
}

// An overlay and a renderer that write what reaches them into the probe's record.
struct RecordingOverlay : Overlay {
    void Update(double) override { Probe::events.push_back("OverlayUpdate"); }
    void AppendDraw(DrawList&, int, int) override { Probe::events.push_back("OverlayDraw"); }
    bool HandlePointer(PointerPhase, float, float, int, int) override {
        Probe::events.push_back("OverlayPointer");
        return false;
    }
    bool Visible() const override { return true; }
};
struct RecordingRenderer : Renderer {
    void Draw(const DrawList&, Color) override { Probe::events.push_back("Draw"); }
    RgbImage ReadFrame() override { return {}; }
    Vec2 MeasureText(const std::string&, const TextStyle&, float) override { return {}; }
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    void Resize(int, int) override {}
};
}  // namespace

TEST_F(FrameTest, FrameRunsHandOverInputStartUpdateRoutinesEndOfFrameInOrder) {
    auto& ev = Probe::events;
    ev.clear();
    postHandOverAndRoutines(ev);
    frames(1);
    std::vector<std::string> expected{"HandOver", "Start", "Update", "Routine", "EndOfFrame"};
    EXPECT_EQ(ev, expected);
    ev.clear();
    frames(1);
    EXPECT_EQ(ev, std::vector<std::string>{"Update"});
}

// Where the after-clock hooks (the ad network's timed work) and the overlays run
// among the other steps, and that hooks run in the order added until removed.
TEST_F(FrameTest, AfterClockHooksRunFirstAndOverlaysAroundTheScene) {
    auto& ev = Probe::events;
    RecordingOverlay overlay;
    RecordingRenderer renderer;
    Overlays::Register(&overlay, 0);
    Engine::Get().SetRenderer(&renderer);
    long long frameSeenByHook = -1;
    const auto first = Engine::Get().AddAfterClockHook([&] {
        ev.push_back("AfterClock");
        frameSeenByHook = Time::frameCount();
    });
    const auto second = Engine::Get().AddAfterClockHook([&] { ev.push_back("AfterClock2"); });
    ev.clear();
    postHandOverAndRoutines(ev);
    Engine::Get().QueueMouse(true, 10, 10);
    frames(1);
    const std::vector<std::string> expected{"AfterClock", "AfterClock2", "HandOver", "Start", "OverlayPointer",
                                            "Update", "OverlayUpdate", "Routine", "OverlayDraw", "Draw",
                                            "EndOfFrame"};
    EXPECT_EQ(ev, expected);
    EXPECT_EQ(frameSeenByHook, 1);   // the clock has advanced when the hooks run

    Engine::Get().RemoveAfterClockHook(first);
    ev.clear();
    frames(1);
    EXPECT_EQ(ev, (std::vector<std::string>{"AfterClock2", "Update", "OverlayUpdate"}));
    Engine::Get().RemoveAfterClockHook(second);
    Engine::Get().SetRenderer(nullptr);
    Overlays::Unregister(&overlay);
}

TEST_F(FrameTest, RealTimeWaitIgnoresTimeScaleZeroEngineWaitFollowsIt) {
    std::vector<std::string> real, scaled;
    Time::setTimeScale(0);
    Probe::instance->StartCoroutine(recordAfter(real, 1.5, true));
    Probe::instance->StartCoroutine(recordAfter(scaled, 0.5, false));
    frames(89);
    EXPECT_TRUE(real.empty());
    frames(1);   // 90 frames = 1.5 s of real time
    EXPECT_EQ(real.size(), 1u);
    frames(120);
    EXPECT_TRUE(scaled.empty());   // engine time stands still
    Time::setTimeScale(1);
    frames(30);
    EXPECT_EQ(scaled.size(), 1u);
}

TEST_F(FrameTest, RoutineStopsWithItsOwner) {
    std::vector<std::string> log;
    Probe::instance->StartCoroutine(recordAfter(log, 0.1, true));
    Probe::instance->gameObject().SetActive(false);
    frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
}

TEST_F(FrameTest, BackgroundLoadCompletesLaterAndKeepsSurvivors) {
    Scene& first = *Engine::Get().scenes().back();
    GameObject* panel = first.Find("Canvas/Panel");
    panel->SetParent(nullptr);
    panel->DontDestroyOnLoad();
    auto oldProbe = Probe::instance;
    SceneManager::LoadSceneAsync(kScenes + "probe_variant.json");
    frames(1);
    EXPECT_EQ(Engine::Get().activeSceneName(), "probe");
    frames(1);
    EXPECT_EQ(Engine::Get().activeSceneName(), "probe_variant");
    EXPECT_TRUE(oldProbe->isDestroyed());
    EXPECT_FALSE(panel->isDestroyed());
    EXPECT_EQ(Engine::Get().survivorScene().roots.size(), 1u);
}

TEST_F(FrameTest, LoadWaitsWhileAssetsAreStillArriving) {
    bool arrived = false;
    Engine::Get().SetLoadsWaitFor([&arrived] { return arrived; });
    SceneManager::LoadScene(kScenes + "probe_variant.json");
    frames(3);
    EXPECT_EQ(Engine::Get().activeSceneName(), "probe");
    arrived = true;
    frames(1);
    EXPECT_EQ(Engine::Get().activeSceneName(), "probe_variant");
}

TEST_F(FrameTest, ClickReachesButtonUnlessAPanelLiesOnTop) {
    frames(1);
    auto* probe = Probe::instance.get();
    tap(540, 960);
    EXPECT_EQ(probe->count, 1);
    EXPECT_EQ(probe->total, 5);
    Engine::Get().scenes().back()->Find("Canvas/Panel")->SetActive(true);
    tap(540, 960);
    EXPECT_EQ(probe->count, 1);   // blocked by the panel drawn over it
}

TEST_F(FrameTest, DisabledOrNonInteractableButtonDoesNotClick) {
    frames(1);
    auto* button = Engine::Get().scenes().back()->Find("Canvas/Go")->GetComponent<Button>();
    button->enabled = false;
    tap(540, 960);
    button->enabled = true;
    button->interactable = false;
    tap(540, 960);
    EXPECT_EQ(Probe::instance->count, 0);
}

TEST_F(FrameTest, PressAndReleaseOnDifferentObjectsIsNoClick) {
    frames(1);
    Engine::Get().QueueMouse(true, 540, 960);
    Engine::Get().QueueMouse(false, 10, 10);
    frames(1);
    EXPECT_EQ(Probe::instance->count, 0);
}

TEST_F(FrameTest, PauseReachesBehaviours) {
    frames(1);
    Probe::events.clear();
    Engine::Get().Pause(true);
    Engine::Get().Pause(false);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(FrameTest, CanvasScalesReferenceToDisplay) {
    Engine::Get().SetDisplaySize(540, 960);
    GameObject* go = Engine::Get().scenes().back()->Find("Canvas/Go");
    RectF px = Engine::Get().PixelRect(*go);
    EXPECT_FLOAT_EQ(px.w, 300);
    EXPECT_FLOAT_EQ(px.x, 120);
    EXPECT_FLOAT_EQ(px.y, 440);
}
