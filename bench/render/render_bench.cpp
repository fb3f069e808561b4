// Offscreen frame time at 1080 x 1920: a screen of ~150 commands with ~40 labels
// drawn from the text cache, the same frame with every label laid out anew, the
// read-back and the PNG encoding of a frame, and a chart line through 30 results
// (its texture cached, and rasterised anew).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/render.h"

namespace {

using namespace ov;

DrawList TypicalScreen(int variant) {
    DrawList list;
    auto rect = [&](RectF r, Color c, float radius) { list.push_back(RectCommand(r, c, radius)); };
    auto text = [&](RectF r, std::string t, float size, bool bold, HAlign h) {
        TextStyle style;
        style.size = size;
        style.bold = bold;
        style.halign = h;
        style.valign = VAlign::Middle;
        list.push_back(TextCommand(r, std::move(t), style));
    };
    rect({0, 0, 1080, 200}, {0.118f, 0.227f, 0.541f, 1}, 0);
    text({48, 0, 984, 200}, "İstatistikler", 64, true, HAlign::Center);
    list.push_back(PushClipCommand({0, 200, 1080, 1500}));
    // A statistics table: 18 rows of a panel, a stripe and two labels, plus cell rects.
    for (int row = 0; row < 18; ++row) {
        float y = 220.f + row * 80;
        rect({48, y, 984, 72}, {1, 1, 1, 1}, 12);
        rect({48, y, 8, 72}, {0.961f, 0.620f, 0.043f, 1}, 0);
        for (int c = 0; c < 4; ++c) rect({300.f + c * 180, y + 8, 160, 56}, {0.95f, 0.95f, 0.97f, 0.8f}, 8);
        text({64, y, 220, 72}, std::to_string(row + 1 + variant) + ". Deneme", 36, false, HAlign::Left);
        text({300, y, 700, 72}, "<b>" + std::to_string(12 + row) + "</b> Doğru · <color=red>" + std::to_string(row % 5) +
                                    "</color> Yanlış · %" + std::to_string(60 + row), 28, false, HAlign::Right);
    }
    list.push_back(PopClipCommand());
    rect({0, 0, 1080, 1920}, {0, 0, 0, 0.6f}, 0);
    rect({96, 700, 888, 520}, {1, 1, 1, 1}, 24);
    text({144, 740, 792, 240}, "Emin misiniz? Tüm istatistikleriniz silinecek.", 42, false, HAlign::Center);
    rect({144, 1040, 372, 120}, {0.86f, 0.15f, 0.15f, 1}, 24);
    text({144, 1040, 372, 120}, "Sil", 40, true, HAlign::Center);
    rect({564, 1040, 372, 120}, {0.118f, 0.227f, 0.541f, 1}, 24);
    text({564, 1040, 372, 120}, "İptal", 40, true, HAlign::Center);
    return list;
}

void BM_CachedFrame(benchmark::State& state) {
    auto r = render::CreateOffscreenRenderer(1080, 1920);
    DrawList list = TypicalScreen(0);
    r->Draw(list, {0.957f, 0.965f, 0.984f, 1});
    for (auto _ : state) r->Draw(list, {0.957f, 0.965f, 0.984f, 1});
    state.counters["commands"] = double(list.size());
}
BENCHMARK(BM_CachedFrame)->Unit(benchmark::kMillisecond);

// Every frame has new label texts, so every label is laid out and rasterised.
void BM_UncachedFrame(benchmark::State& state) {
    auto r = render::CreateOffscreenRenderer(1080, 1920);
    int variant = 0;
    for (auto _ : state) r->Draw(TypicalScreen(variant += 100), {0.957f, 0.965f, 0.984f, 1});
}
BENCHMARK(BM_UncachedFrame)->Unit(benchmark::kMillisecond);

// The statistics chart's line: 30 success rates across a 900 x 600 px plot, 6 px
// wide, shifted down by `shift` pixels.
DrawList ChartLine(float shift) {
    std::vector<Vec2> points;
    for (int i = 0; i < 30; ++i) {
        const float rate = 0.3f + 0.7f * static_cast<float>((i * 37 + 11) % 29) / 28;
        points.push_back({90 + i * 900.f / 29, 400 + shift + (1 - rate) * 600});
    }
    return {RectCommand({0, 0, 1080, 1920}, {0.957f, 0.965f, 0.984f, 1}),
            LineCommand(std::move(points), {0.118f, 0.227f, 0.541f, 1}, 6)};
}

void BM_ChartLineCached(benchmark::State& state) {
    auto r = render::CreateOffscreenRenderer(1080, 1920);
    DrawList list = ChartLine(0);
    r->Draw(list, {1, 1, 1, 1});
    for (auto _ : state) r->Draw(list, {1, 1, 1, 1});
}
BENCHMARK(BM_ChartLineCached)->Unit(benchmark::kMillisecond);

// A new sub-pixel position every frame (a scroll): the stroke is rasterised each time.
void BM_ChartLineRasterised(benchmark::State& state) {
    auto r = render::CreateOffscreenRenderer(1080, 1920);
    float shift = 0;
    for (auto _ : state) r->Draw(ChartLine(shift += 0.37f), {1, 1, 1, 1});
}
BENCHMARK(BM_ChartLineRasterised)->Unit(benchmark::kMillisecond);

void BM_ReadFrameAndEncodePng(benchmark::State& state) {
    render::InstallSdlCodec();
    auto r = render::CreateOffscreenRenderer(1080, 1920);
    r->Draw(TypicalScreen(0), {0.957f, 0.965f, 0.984f, 1});
    std::vector<uint8_t> png;
    for (auto _ : state) {
        RgbImage f = r->ReadFrame();
        Codec()->EncodePng(f, png);
    }
}
BENCHMARK(BM_ReadFrameAndEncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
