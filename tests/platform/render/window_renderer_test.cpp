// The window renderer on SDL's dummy video driver: draws, reads the frame back at
// the size the engine draws at, and scales into the window after Resize; its
// lines match the offscreen renderer's.
#include <SDL.h>
#include <gtest/gtest.h>

#include "render_test_util.h"

namespace ov::render {
namespace {

TEST(WindowRenderer, DrawsAndReadsBackAtTheEngineSize) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto r = CreateWindowRenderer(window);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Width(), 360);
        EXPECT_EQ(r->Height(), 640);
        DrawList list{test::RectCmd({0, 0, 180, 640}, {1, 0, 0, 1}),
                      test::TextCmd({0, 300, 360, 60}, "<b>Sınavı Bitir</b>", {})};
        r->Draw(list, {1, 1, 1, 1});
        r->Present();
        RgbImage f = r->ReadFrame();
        ASSERT_EQ(f.width, 360);
        ASSERT_EQ(f.height, 640);
        EXPECT_EQ(test::PixelAt(f, 10, 10), (test::Rgb{255, 0, 0}));
        EXPECT_EQ(test::PixelAt(f, 350, 10), (test::Rgb{255, 255, 255}));

        r->Resize(1080, 1920);
        EXPECT_EQ(r->Width(), 1080);
        EXPECT_EQ(r->Height(), 1920);
        r->Draw({test::RectCmd({0, 0, 540, 1920}, {0, 0, 1, 1})}, {1, 1, 1, 1});
        r->Present();
        f = r->ReadFrame();
        ASSERT_EQ(f.width, 1080);
        ASSERT_EQ(f.height, 1920);
        EXPECT_EQ(test::PixelAt(f, 539, 1919), (test::Rgb{0, 0, 255}));
        EXPECT_EQ(test::PixelAt(f, 540, 0), (test::Rgb{255, 255, 255}));
        EXPECT_GT(r->MeasureText("Geri", {}, 0).x, 0);

        // A line gives the same pixels here as offscreen.
        const DrawList line{LineCommand({{20, 300}, {500, 40}, {1000, 900}}, {0.118f, 0.227f, 0.541f, 0.8f}, 9)};
        r->Draw(line, {1, 1, 1, 1});
        f = r->ReadFrame();
        auto offscreen = CreateOffscreenRenderer(1080, 1920);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw(line, {1, 1, 1, 1});
        const RgbImage o = offscreen->ReadFrame();
        int differing = 0, drawn = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 1080; ++x) {
                differing += !test::Near(test::PixelAt(f, x, y), test::PixelAt(o, x, y), 2);
                drawn += test::PixelAt(o, x, y) != test::Rgb{255, 255, 255};
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 1000);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace ov::render
