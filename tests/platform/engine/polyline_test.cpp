// The Polyline component: read from a scene file, turned into one Line command
// in display pixels at the canvas scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/engine.h"
#include "fixture_scenes.h"

using namespace ov;


TEST(Polyline, BecomesOneLineInTheObjectsPixelRectangleAtTheCanvasScale) {
    Engine::Reset();
    ASSERT_TRUE(Engine::Get().LoadSceneNow(kScenes + "polyline.json"));
    Engine::Get().SetDisplaySize(540, 960);   // scale 0.5: the chart is (50, 100) 400 x 200 px
    const DrawList list = Engine::Get().BuildDrawList();
    // The one-point polyline draws nothing.
    ASSERT_EQ(std::count_if(list.begin(), list.end(), [](auto& c) { return c.kind == DrawCommand::Kind::Line; }), 1);
    const DrawCommand& line = *std::find_if(list.begin(), list.end(), [](auto& c) { return c.kind == DrawCommand::Kind::Line; });
    EXPECT_EQ(line.points, (std::vector<Vec2>{{50, 300}, {250, 100}, {450, 150}}));
    EXPECT_FLOAT_EQ(line.lineWidth, 3);
    EXPECT_EQ(line.rect, (RectF{48.5f, 98.5f, 403, 203}));
    EXPECT_EQ(line.color, (Color{0x1E / 255.f, 0x3A / 255.f, 0x8A / 255.f, 1}));
}
