// Whole screens in the window as offscreen: the main menu and the unit and topic
// screen, drawn by the window renderer (SDL's dummy video driver) into windows of
// three non-integer scales, match the offscreen frame of the same draw list
// scaled into the same place with the same linear filter, within 2 a channel at
// every pixel. A seam, a piece drawn at window pixels or a missing command shows.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dummy_video_window.h"
#include "navigation_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/render.h"

using namespace navigation_testing;

namespace {

// The box the frame takes in the window: what is not the black letterbox.
SDL_Rect FrameBox(const ov::RgbImage& shown) {
    int x0 = shown.width, y0 = shown.height, x1 = -1, y1 = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Uint8* p = &shown.pixels[(std::size_t(y) * shown.width + x) * 3];
            if (p[0] + p[1] + p[2] == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// `frame` scaled into `box` of a black window-sized picture, as the window does.
ov::RgbImage ScaledInto(const ov::RgbImage& frame, SDL_Rect box, int w, int h) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const Uint8* p = &frame.pixels[(std::size_t(y) * frame.width + x) * 3];
            const Uint32 px = SDL_MapRGB(src->format, p[0], p[1], p[2]);
            std::memcpy(static_cast<Uint8*>(src->pixels) + y * src->pitch + x * 4, &px, 4);
        }
    SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 0));
    SDL_SoftStretchLinear(src, nullptr, dst, &box);
    ov::RgbImage out = ov::test::SurfacePixels(dst);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

int PixelsApart(const ov::RgbImage& a, const ov::RgbImage& b, int tolerance) {
    int apart = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 3)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) {
                ++apart;
                break;
            }
    return apart;
}

class WindowFrameTest : public NavigationTest {
protected:
    WindowFrameTest() { drawFrames = true; }
};

TEST_F(WindowFrameTest, MenuAndTopicScreensMatchOffscreenAtNonIntegerScales) {
    for (const char* scene : {"HazirlikScene1", "UniteScene"}) {
        SCOPED_TRACE(scene);
        ov::HeadlessHost& h = Menu(scene);
        h.Frames(30);
        const ov::DrawList list = ov::Engine::Get().BuildDrawList();
        ASSERT_GT(list.size(), 20u);
        const ov::Color clear{1, 1, 1, 1};
        h.renderer()->Draw(list, clear);
        const ov::RgbImage offscreen = h.renderer()->ReadFrame();
        ASSERT_EQ(offscreen.width, 1080);

        ov::test::DummyVideoWindow window(517, 918);
        ASSERT_NE(window.get(), nullptr) << window.error();
        {
            auto r = ov::render::CreateWindowRenderer(window.get());
            ASSERT_NE(r, nullptr);
            for (auto [w, hgt] : {std::pair{517, 918}, {413, 734}, {733, 1303}}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
                SDL_SetWindowSize(window.get(), w, hgt);
                r->Resize(1080, 1920);
                r->Draw(list, clear);
                r->Present();
                const ov::RgbImage shown = window.Shown();
                ASSERT_EQ(shown.width, w) << window.error();
                const SDL_Rect box = FrameBox(shown);
                EXPECT_NEAR(box.w, 1080.0 * std::min(w / 1080.0, hgt / 1920.0), 2.0);
                const ov::RgbImage expected = ScaledInto(offscreen, box, w, hgt);
                EXPECT_EQ(PixelsApart(shown, expected, 2), 0)
                    << "window pixels that differ from the offscreen frame scaled the same way";
            }
        }
    }
}

}  // namespace
