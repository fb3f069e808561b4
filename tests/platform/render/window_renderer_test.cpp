// The window renderer on SDL's dummy video driver: draws, reads the frame back at
// the size the engine draws at, and scales into the window after Resize; its
// lines match the offscreen renderer's.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "dummy_video_window.h"
#include "render_test_util.h"

namespace ov::render {
namespace {

TEST(WindowRenderer, DrawsAndReadsBackAtTheEngineSize) {
    ov::test::DummyVideoWindow window(360, 640);
    ASSERT_NE(window.get(), nullptr) << window.error();
    {
        auto r = CreateWindowRenderer(window.get());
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
}

// Rounded pieces meet without seams in the window at any scale: the engine's
// 1080 x 1920 frame shown in windows of three non-integer scales (and after a
// resize between them), every window pixel well inside a rounded rectangle
// has its fill, as offscreen, where each piece is drawn at whole pixels.
TEST(WindowRenderer, RoundedPiecesMeetWithoutSeamsAtNonIntegerScales) {
    ov::test::DummyVideoWindow window(517, 918);
    ASSERT_NE(window.get(), nullptr) << window.error();
    {
        auto r = CreateWindowRenderer(window.get());
        ASSERT_NE(r, nullptr);
        r->Resize(1080, 1920);
        const Color orange{0xF5 / 255.0f, 0x9E / 255.0f, 0x0B / 255.0f, 1};
        // Pieces of many places and widths, so some edges fall between window pixels.
        std::vector<RectF> pieces;
        for (int k = 0; k < 40; ++k)
            pieces.push_back({float(40 + (k % 4) * 250 + (k / 4) * 3), float(40 + (k / 4) * 180),
                              float(101 + (k % 10) * 7), 133});
        DrawList list;
        for (const RectF& p : pieces) list.push_back(test::RectCmd(p, orange, 24));
        for (auto [w, h] : {std::pair{517, 918}, {413, 734}, {733, 1303}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            SDL_SetWindowSize(window.get(), w, h);
            r->Resize(1080, 1920);
            r->Draw(list, {0.957f, 0.965f, 0.984f, 1});
            r->Present();
            const RgbImage shown = window.Shown();
            ASSERT_EQ(shown.width, w) << window.error();
            const float s = std::min(float(w) / 1080, float(h) / 1920);
            const float ox = (float(w) - 1080 * s) / 2, oy = (float(h) - 1920 * s) / 2;
            int off = 0, inside = 0;
            for (const RectF& p : pieces) {
                // Well inside: past the rounded corners' reach on each side.
                const int x0 = int(ox + (p.x + 24) * s) + 2, x1 = int(ox + (p.x + p.w - 24) * s) - 2;
                const int y0 = int(oy + (p.y + 3) * s) + 2, y1 = int(oy + (p.y + p.h - 3) * s) - 2;
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        off += !test::Near(test::PixelAt(shown, x, y), {0xF5, 0x9E, 0x0B}, 2);
                        ++inside;
                    }
            }
            EXPECT_GT(inside, 1000);
            EXPECT_EQ(off, 0) << "pixels inside the pieces that are not their fill (a seam)";
        }
    }
}

}  // namespace
}  // namespace ov::render
