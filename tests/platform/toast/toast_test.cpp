// The toast: shows a text for its seconds over every scene, fades out, takes
// no pointer, and a new text replaces the shown one.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/host/headless_host.h"
#include "platform/toast/toast.h"

using namespace ov;

namespace {

// A headless host is built before each test and the toast attached to it; teardown detaches the
// toast first, while its host still exists. The tests drive the toast through Toast::instance,
// move time on with the host's Wait, and judge the outcome from Showing, from the overlays and
// from the engine's draw list. With no scene loaded that list holds just the toast: index 0 is the
// pill, index 1 its text.
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<HeadlessHost>(HostOptions{});
        AttachToast();
    }
    void TearDown() override {
        DetachToast();
        host.reset();
    }
    std::vector<DrawCommand> ToastDraws() {
        DrawList list = Engine::Get().BuildDrawList();
        return list;
    }
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(ToastTest, ShowsItsTextForItsSecondsOfRealTime) {
    ASSERT_TRUE(Toast::instance);
    EXPECT_FALSE(Overlays::AnyVisible());
    // Scaled time stands still from here on, so the toast can only run out if it counts real time.
    Time::setTimeScale(0);
    Toast::instance->ShowToast("Reklam Yükleniyor Lütfen Tekrar Deneyin!", 2.0f);
    EXPECT_TRUE(Overlays::AnyVisible());
    DrawList list = ToastDraws();
    ASSERT_EQ(list.size(), 2u);   // the pill and its text, nothing of a scene
    EXPECT_EQ(list[1].text, "Reklam Yükleniyor Lütfen Tekrar Deneyin!");
    host->Wait(1.9);
    EXPECT_TRUE(Toast::instance->Showing());
    host->Wait(0.15);
    EXPECT_FALSE(Toast::instance->Showing());
    EXPECT_TRUE(ToastDraws().empty());
}

TEST_F(ToastTest, FadesOutAtTheEndAndANewTextStartsItsOwnTime) {
    Toast::instance->ShowToast("bir", 1.0f);
    host->Wait(0.5);
    float full = ToastDraws()[1].style.color.a;
    EXPECT_FLOAT_EQ(full, 1.0f);
    // 0.9 s of the 1 s have now passed, so alpha must lie strictly between 0 and 1.
    host->Wait(0.4);
    float fading = ToastDraws()[1].style.color.a;
    EXPECT_LT(fading, full);
    EXPECT_GT(fading, 0);
    Toast::instance->ShowToast("iki", 1.0f);
    // The first text would have ended at 1.0 s and the clock is at 1.4 s, so a toast still showing
    // proves that the second text got a full second.
    host->Wait(0.5);
    ASSERT_TRUE(Toast::instance->Showing());
    EXPECT_EQ(Toast::instance->text(), "iki");
    Toast::instance->ShowToast("", 1.0f);
    EXPECT_FALSE(Toast::instance->Showing());
}

TEST_F(ToastTest, TheToastTakesNoPointerAndFitsTheDisplay) {
    const std::string longText(200, 'a');
    Toast::instance->ShowToast("Reklam Yükleniyor Lütfen Tekrar Deneyin! " + longText, 2.0f);
    EXPECT_FALSE(Overlays::DispatchPointer(PointerPhase::Down, 540, 1500, 1080, 1920));
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1080, 2520}}) {
        host->SetSize(w, h);
        RectF pill = Toast::instance->PillRect(w, h);
        EXPECT_GE(pill.x, 0);
        EXPECT_LE(pill.x + pill.w, w);
        EXPECT_NEAR(pill.x + pill.w / 2, w / 2.0f, 1);
        EXPECT_GT(pill.y, h / 2.0f);
        DrawList list = ToastDraws();
        Vec2 m = host->renderer()->MeasureText(list[1].text, list[1].style, list[1].rect.w);
        EXPECT_LE(m.y, list[1].rect.h + 1);
    }
}

TEST_F(ToastTest, AttachingAgainKeepsOneToast) {
    // SetUp has attached one already; a second toast would double the two draws.
    AttachToast();
    Toast::instance->ShowToast("bir", 1.0f);
    EXPECT_EQ(ToastDraws().size(), 2u);
}

}  // namespace
