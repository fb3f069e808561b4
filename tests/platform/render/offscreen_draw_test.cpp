// Drawing offscreen: the frame of a screen with Turkish rich text, rounded
// rectangles, tinted and fitted pictures, clip rects, text placement, lines,
// resizing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "render_test_util.h"

namespace ov::render {
namespace {

using test::Near;
using test::PixelAt;
using test::Rgb;

const Color kBackground{0.957f, 0.965f, 0.984f, 1};  // #F4F6FB
const Rgb kBackgroundRgb{244, 246, 251};
const Color kPrimary{0.118f, 0.227f, 0.541f, 1};     // #1E3A8A
const Color kWhite{1, 1, 1, 1};

TEST(OffscreenRenderer, NeedsNoVideoSubsystem) {
    ASSERT_EQ(SDL_Init(0), 0);
    auto r = CreateOffscreenRenderer(1080, 1920);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(r->Width(), 1080);
    EXPECT_EQ(r->Height(), 1920);
    EXPECT_EQ(CreateOffscreenRenderer(0, 10), nullptr);
}

// A menu-like screen: title bar, rounded buttons, a question card with rich text.
DrawList MenuScreen() {
    DrawList list;
    TextStyle title;
    title.size = 64;
    title.bold = true;
    title.color = kWhite;
    title.halign = HAlign::Center;
    title.valign = VAlign::Middle;
    list.push_back(test::RectCmd({0, 0, 1080, 200}, kPrimary));
    list.push_back(test::TextCmd({48, 0, 984, 200}, "Ovelta — Temel Matematik", title));
    TextStyle button = title;
    button.size = 40;
    const char* labels[] = {"Üniteler", "Hızlı Test", "Deneme Sınavı", "İstatistikler", "Çıkış"};
    for (int i = 0; i < 5; ++i) {
        RectF r{48, 260.f + i * 168, 984, 144};
        list.push_back(test::RectCmd(r, kPrimary, 24));
        list.push_back(test::TextCmd(r, labels[i], button));
    }
    list.push_back(test::RectCmd({48, 1130, 984, 560}, kWhite, 24));
    TextStyle question;
    question.size = 48;
    list.push_back(test::TextCmd({96, 1170, 888, 480},
                                 "<b>Soru 7.</b> Ağaç, gölge, çiçek, şeker, öğün, üzüm, ılık, İzmir: "
                                 "<color=red>yanlış</color> ya da <color=#008000>doğru</color>? "
                                 "<i>Çözümü göster</i>\n<size=28>küçük yazı ĞÜŞİÖÇ ğüşıöç</size>",
                                 question));
    list.push_back(test::RectCmd({0, 1760, 1080, 160}, {0, 0, 0, 0.6f}));
    TextStyle hint;
    hint.size = 36;
    hint.color = {0.961f, 0.620f, 0.043f, 1};  // accent
    hint.halign = HAlign::Center;
    hint.valign = VAlign::Middle;
    list.push_back(test::TextCmd({0, 1760, 1080, 160}, "Başlamak için ekrana dokunun", hint));
    return list;
}

TEST(OffscreenRenderer, DrawsAScreenWithTurkishRichText) {
    auto r = CreateOffscreenRenderer(1080, 1920);
    ASSERT_NE(r, nullptr);
    r->Draw(MenuScreen(), kBackground);
    RgbImage frame = r->ReadFrame();
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);
    ASSERT_EQ(frame.pixels.size(), size_t{1080} * 1920 * 3);

    EXPECT_TRUE(Near(PixelAt(frame, 5, 230), kBackgroundRgb));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 5), {30, 58, 138}));
    // White title letters on the bar, red and green words on the card.
    auto whiteish = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(test::CountPixels(frame, 48, 0, 1032, 200, whiteish), 2000);
    EXPECT_GT(test::CountPixels(frame, 96, 1170, 984, 1650, [](Rgb p) { return p.r > 200 && p.g < 60 && p.b < 60; }), 200);
    EXPECT_GT(test::CountPixels(frame, 96, 1170, 984, 1650, [](Rgb p) { return p.g > 100 && p.r < 60 && p.b < 60; }), 200);
    // Rounded button corners show the background; the button's edge middle is filled.
    EXPECT_TRUE(Near(PixelAt(frame, 48, 260), kBackgroundRgb));
    EXPECT_TRUE(Near(PixelAt(frame, 48, 330), {30, 58, 138}));
    // 60 % black over the background.
    EXPECT_TRUE(Near(PixelAt(frame, 2, 1918), {98, 98, 100}, 4));

    // The same list again draws the same frame from the text cache.
    r->Draw(MenuScreen(), kBackground);
    EXPECT_EQ(r->ReadFrame().pixels, frame.pixels);

    InstallSdlCodec();
    std::vector<uint8_t> png;
    ASSERT_TRUE(Codec()->EncodePng(frame, png));
    std::ofstream("/tmp/render_check.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// A draw told to stop at every text (a frame unseen yet, drawn over several
// calls) stops each time, gets further each time, and ends on the whole frame.
TEST(OffscreenRenderer, ACutDrawGetsFurtherEachTimeAndEndsWhole) {
    auto whole = CreateOffscreenRenderer(1080, 1920);
    auto cut = CreateOffscreenRenderer(1080, 1920);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(cut, nullptr);
    const DrawList list = MenuScreen();
    whole->Draw(list, kBackground);
    cut->SetDrawCut([] { return false; });
    size_t texts = 0;
    for (const DrawCommand& cmd : list) texts += cmd.kind == DrawCommand::Kind::Text;
    size_t calls = 0;
    do {
        cut->Draw(list, kBackground);
        ++calls;
        if (cut->LastDrawCut()) {
            EXPECT_NE(cut->ReadFrame().pixels, whole->ReadFrame().pixels);
        }
    } while (cut->LastDrawCut() && calls <= list.size());
    EXPECT_FALSE(cut->LastDrawCut());
    EXPECT_EQ(calls, texts + 1);   // one cut before each text, then the whole frame
    EXPECT_EQ(cut->ReadFrame().pixels, whole->ReadFrame().pixels);
    cut->SetDrawCut(nullptr);
    cut->Draw(list, kBackground);
    EXPECT_FALSE(cut->LastDrawCut());
}

TEST(OffscreenRenderer, TextIsDrawnInsideItsMeasuredBlockAtItsAlignment) {
    auto r = CreateOffscreenRenderer(400, 300);
    ASSERT_NE(r, nullptr);
    TextStyle s;
    s.color = {0, 0, 0, 1};
    s.italic = true;
    const std::string text = "<b>Çözümü</b> Göster\nİğne ığ";
    Vec2 size = r->MeasureText(text, s, 400);
    for (auto [h, v] : {std::pair{HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Middle},
                        {HAlign::Right, VAlign::Bottom}}) {
        s.halign = h;
        s.valign = v;
        r->Draw({test::TextCmd({0, 0, 400, 300}, text, s)}, kWhite);
        RgbImage f = r->ReadFrame();
        float bx = h == HAlign::Left ? 0 : h == HAlign::Center ? (400 - size.x) / 2 : 400 - size.x;
        float by = v == VAlign::Top ? 0 : v == VAlign::Middle ? (300 - size.y) / 2 : 300 - size.y;
        auto ink = [](Rgb p) { return p.r < 128; };
        int all = test::CountPixels(f, 0, 0, 400, 300, ink);
        int inside = test::CountPixels(f, int(bx), int(by), int(bx + size.x + 1), int(by + size.y + 1), ink);
        EXPECT_GT(all, 500);
        EXPECT_EQ(inside, all) << "halign " << int(h);
    }
}

TEST(OffscreenRenderer, TintsPicturesAndFitsThemWhenTheAspectIsKept) {
    std::string white = test::WriteSolidPng("white", 32, 32, {255, 255, 255});
    std::string wide = test::WriteSolidPng("wide", 40, 20, {255, 255, 255});
    ASSERT_FALSE(white.empty());
    auto r = CreateOffscreenRenderer(200, 100);
    ASSERT_NE(r, nullptr);
    r->Draw({test::PictureCmd({0, 0, 100, 100}, white, {1, 0, 0, 1}),
             test::PictureCmd({100, 0, 100, 100}, white, {0, 0, 1, 0.5f})},
            {0, 0, 0, 1});
    RgbImage f = r->ReadFrame();
    EXPECT_TRUE(Near(PixelAt(f, 50, 50), {255, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(f, 150, 50), {0, 0, 128}));

    // 2:1 into a square: bands above and below stay clear. Resource paths without
    // the extension load too.
    std::string noExt = wide.substr(0, wide.size() - 4);
    r->Draw({test::PictureCmd({0, 0, 100, 100}, noExt, {0, 1, 0, 1}, 0, true)}, {0, 0, 0, 1});
    f = r->ReadFrame();
    EXPECT_TRUE(Near(PixelAt(f, 50, 10), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(f, 50, 50), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(f, 50, 90), {0, 0, 0}));

    // Rounded corners on a picture; a missing picture draws nothing.
    r->Draw({test::PictureCmd({0, 0, 100, 100}, white, kWhite, 30), test::PictureCmd({100, 0, 100, 100}, "/nonexistent")},
            {0, 0, 0, 1});
    f = r->ReadFrame();
    EXPECT_TRUE(Near(PixelAt(f, 1, 1), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(f, 50, 1), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(f, 98, 98), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(f, 150, 50), {0, 0, 0}));

    // A picture is decoded once: its rounded copies at a new size come from the
    // pixels kept, not from the file again.
    std::filesystem::remove(white);
    r->Draw({test::PictureCmd({0, 0, 60, 60}, white, kWhite, 10)}, {0, 0, 0, 1});
    f = r->ReadFrame();
    EXPECT_TRUE(Near(PixelAt(f, 30, 30), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(f, 1, 1), {0, 0, 0}));
}

TEST(OffscreenRenderer, NestedClipRectsIntersectAndPopRestores) {
    auto r = CreateOffscreenRenderer(100, 100);
    ASSERT_NE(r, nullptr);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    r->Draw({test::ClipCmd({10, 10, 50, 50}), test::ClipCmd({40, 40, 50, 50}),
             test::RectCmd({0, 0, 100, 100}, red), test::PopClipCmd(),
             test::RectCmd({0, 0, 100, 20}, blue), test::PopClipCmd(),
             test::RectCmd({0, 95, 100, 5}, blue),
             test::ClipCmd({0, 0, 10, 10}), test::ClipCmd({50, 50, 10, 10}),  // disjoint: nothing shows
             test::RectCmd({0, 0, 100, 100}, red), test::PopClipCmd(), test::PopClipCmd(), test::PopClipCmd()},
            kWhite);
    RgbImage f = r->ReadFrame();
    auto red_ = [](Rgb p) { return p == Rgb{255, 0, 0}; };
    EXPECT_EQ(test::CountPixels(f, 0, 0, 100, 100, red_), 20 * 20);  // [40,60) x [40,60)
    EXPECT_TRUE(red_(PixelAt(f, 40, 40)));
    EXPECT_TRUE(red_(PixelAt(f, 59, 59)));
    EXPECT_EQ(test::CountPixels(f, 0, 0, 100, 100, [](Rgb p) { return p == Rgb{0, 0, 255}; }), 50 * 10 + 100 * 5);
    EXPECT_EQ(PixelAt(f, 5, 15), (Rgb{255, 255, 255}));
}

TEST(OffscreenRenderer, RoundedRectsBlendAndKeepTheirCornersClear) {
    auto r = CreateOffscreenRenderer(100, 100);
    ASSERT_NE(r, nullptr);
    r->Draw({test::RectCmd({10, 10, 80, 80}, {0, 0, 0, 0.5f}, 20), test::RectCmd({0, 0, 4, 4}, {0, 0, 0, 0})}, kWhite);
    RgbImage f = r->ReadFrame();
    EXPECT_EQ(PixelAt(f, 10, 10), (Rgb{255, 255, 255}));
    EXPECT_EQ(PixelAt(f, 89, 89), (Rgb{255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(f, 50, 50), {128, 128, 128}, 2));
    EXPECT_TRUE(Near(PixelAt(f, 10, 50), {128, 128, 128}, 2));
    EXPECT_TRUE(Near(PixelAt(f, 50, 89), {128, 128, 128}, 2));
    EXPECT_EQ(PixelAt(f, 1, 1), (Rgb{255, 255, 255}));
    // A radius beyond half the size makes a pill, never a gap in the middle.
    r->Draw({test::RectCmd({0, 40, 100, 20}, {0, 0, 0, 1}, 500)}, kWhite);
    f = r->ReadFrame();
    EXPECT_EQ(PixelAt(f, 50, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(f, 0, 40), (Rgb{255, 255, 255}));
}

// A chart-like polyline: up to an apex, down to the right, 8 px wide.
DrawCommand Chevron() { return LineCommand({{20, 80}, {100, 20}, {180, 80}}, kPrimary, 8); }

TEST(OffscreenRenderer, LinesColourTheirPathWithSoftEdgesAndRoundCaps) {
    auto r = CreateOffscreenRenderer(200, 100);
    ASSERT_NE(r, nullptr);
    r->Draw({Chevron()}, kWhite);
    RgbImage f = r->ReadFrame();
    const Rgb primary{30, 58, 138}, white{255, 255, 255};
    for (auto [x, y] : {std::pair{60, 50}, {140, 50}, {100, 21}}) EXPECT_TRUE(Near(PixelAt(f, x, y), primary)) << x << "," << y;
    // Beyond the end along the line, within half the width: the round cap.
    EXPECT_FALSE(Near(PixelAt(f, 182, 81), white));
    // A few pixels off the stroke (about 7 px from the centre line) stays untouched.
    for (auto [x, y] : {std::pair{60, 40}, {60, 60}, {100, 35}, {186, 84}}) EXPECT_EQ(PixelAt(f, x, y), white) << x << "," << y;
    // Across the stroke the edge pixels are in between: anti-aliased.
    const int soft = test::CountPixels(f, 60, 30, 61, 70, [&](Rgb p) { return !Near(p, white) && !Near(p, primary); });
    EXPECT_GE(soft, 2);
    // A clip cuts it, and a line entirely outside the clip leaves nothing.
    r->Draw({test::ClipCmd({0, 0, 100, 100}), Chevron(), LineCommand({{150, 10}, {190, 90}}, kPrimary, 8),
             test::PopClipCmd()},
            kWhite);
    f = r->ReadFrame();
    EXPECT_TRUE(Near(PixelAt(f, 60, 50), primary));
    EXPECT_EQ(test::CountPixels(f, 100, 0, 200, 100, [&](Rgb p) { return p != white; }), 0);
}

TEST(OffscreenRenderer, ARunawayLabelIsMeasuredInFullAndDrawnCut) {
    auto r = CreateOffscreenRenderer(200, 100);
    ASSERT_NE(r, nullptr);
    TextStyle s;
    s.size = 200;
    s.wrap = false;
    std::string text;
    for (int i = 0; i < 300; ++i) text += "Ğüş ";
    EXPECT_GT(r->MeasureText(text, s, 0).x, 100000);
    r->Draw({test::TextCmd({0, 0, 200, 100}, text, s)}, kWhite);
    RgbImage f = r->ReadFrame();
    EXPECT_GT(test::CountPixels(f, 0, 0, 200, 100, [](Rgb p) { return p.r < 128; }), 100);
}

TEST(OffscreenRenderer, ResizeChangesTheFrameSize) {
    auto r = CreateOffscreenRenderer(100, 100);
    ASSERT_NE(r, nullptr);
    r->Draw({test::TextCmd({0, 0, 100, 100}, "Geri", {})}, kWhite);
    r->Resize(60, 40);
    EXPECT_EQ(r->Width(), 60);
    EXPECT_EQ(r->Height(), 40);
    r->Draw({test::RectCmd({0, 0, 30, 40}, {0, 0, 0, 1}), test::TextCmd({0, 0, 60, 40}, "Geri", {})}, kWhite);
    RgbImage f = r->ReadFrame();
    ASSERT_EQ(f.width, 60);
    ASSERT_EQ(f.height, 40);
    EXPECT_EQ(PixelAt(f, 10, 39), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(f, 59, 39), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace ov::render
