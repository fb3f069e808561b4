// The close-button adjustment: only on "HazirlikScene" and only below 0.475,
// where the button's pivot is kept 30 display pixels left of the right edge.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "screens_fixture.h"

using namespace screens_testing;

namespace {
ov::GameObject& closeButton(ov::HeadlessHost& h) { return h.Resolve("ControlRatio.closeButton"); }
float pivotX(ov::GameObject& o) {
    ov::RectF r = ov::Engine::Get().PixelRect(o);
    return r.x + r.w * o.rect.pivot.x;
}
}  // namespace

TEST_F(ScreensTest, NarrowDisplayOnHazirlikSceneKeepsTheButtonAt1050EveryFrame) {
    ov::HeadlessHost& h = Host(1080, 2400);
    h.Load(kFixtures + "HazirlikScene.json");
    EXPECT_EQ(h.Field("ControlRatio.x"), "980") << "found where the screen put it";
    EXPECT_EQ(h.PositionOf("ControlRatio.closeButton"), "1050 90");
    h.Frames(1);
    EXPECT_EQ(h.Field("ControlRatio.x"), "1050");
    EXPECT_EQ(h.Field("ControlRatio.ratio"), "0.45");
    closeButton(h).rect.position.x = 200;
    h.Frames(1);
    EXPECT_EQ(h.Field("ControlRatio.x"), "200");
    EXPECT_EQ(h.PositionOf("ControlRatio.closeButton"), "1050 90");
}

TEST_F(ScreensTest, ButtonPositionIsInDisplayPixelsOnAScaledCanvas) {
    ov::HeadlessHost& h = Host(720, 1600);   // ratio 0.45, canvas scale 2/3
    h.Load(kFixtures + "HazirlikScene.json");
    h.Frames(1);
    EXPECT_NEAR(pivotX(closeButton(h)), 690, 0.01);
    EXPECT_EQ(h.Field("ControlRatio.y"), "60");
}

TEST_F(ScreensTest, ButtonStaysOnWiderDisplaysAndOtherScreens) {
    struct Case {
        int w, h;
        const char* scene;
    };
    for (Case c : {Case{1080, 1920, "HazirlikScene"}, Case{1080, 2160, "HazirlikScene"}, Case{1080, 2400, "OtherScene"},
                   Case{1080, 2520, "OtherScene"}}) {
        ov::HeadlessHost& h = Host(c.w, c.h);
        h.Load(kFixtures + c.scene + ".json");
        h.Frames(3);
        EXPECT_EQ(h.PositionOf("ControlRatio.closeButton"), "980 90") << c.scene << " " << c.w << "x" << c.h;
        EXPECT_EQ(h.Field("ControlRatio.x"), "980");
    }
}
