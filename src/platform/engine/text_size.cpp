// The text size steps and the fitting of a grown text into its rectangle.
#include "text_size.h"

#include <algorithm>
#include <atomic>

#include "builtin_components.h"

namespace ov {
namespace {

std::atomic<TextSize> gActiveTextSize{TextSize::Normal};
std::atomic<float> gPlatformTextFactor{1.0f};
constexpr float kLargestFactor = 1.5f;   // En Büyük's: every layout is checked up to it
constexpr int kTextFitSteps = 6;   // sizes tried between the grown and the base size

bool TextFitsIn(const std::string& text, const TextStyle& style, float width, float height, Renderer& renderer) {
    const Vec2 used = renderer.MeasureText(text, style, style.wrap ? width : 0);
    return used.x <= width + 1 && used.y <= height + 1;
}

}  // namespace

TextSize ActiveTextSize() { return gActiveTextSize.load(std::memory_order_relaxed); }
void UseTextSize(TextSize size) { gActiveTextSize.store(size, std::memory_order_relaxed); }
float TextSizeFactor() { return std::max(TextSizeFactor(ActiveTextSize()), PlatformTextFactor()); }

void UsePlatformTextFactor(float factor) {
    gPlatformTextFactor.store(factor >= 1 ? std::min(factor, kLargestFactor) : 1.0f, std::memory_order_relaxed);
}
float PlatformTextFactor() { return gPlatformTextFactor.load(std::memory_order_relaxed); }

float TextSizeFactor(TextSize size) {
    switch (size) {
        case TextSize::Large: return 1.25f;
        case TextSize::Largest: return kLargestFactor;
        case TextSize::Normal: break;
    }
    return 1.0f;
}

std::string_view TextSizeName(TextSize size) {
    switch (size) {
        case TextSize::Large: return "Büyük";
        case TextSize::Largest: return "En Büyük";
        case TextSize::Normal: break;
    }
    return "Normal";
}

TextSize TextSizeFromStored(int stored) {
    return stored == 1 ? TextSize::Large : stored == 2 ? TextSize::Largest : TextSize::Normal;
}

TextStyle FitGrownStyle(const std::string& text, TextStyle grown, float baseSize, float width, float height,
                        Renderer& renderer) {
    if (grown.size <= baseSize || TextFitsIn(text, grown, width, height, renderer)) return grown;
    const float largest = grown.size;
    for (int step = 1; step < kTextFitSteps; ++step) {
        grown.size = largest - (largest - baseSize) * float(step) / kTextFitSteps;
        if (TextFitsIn(text, grown, width, height, renderer)) return grown;
    }
    grown.size = baseSize;
    return grown;
}

TextStyle DrawnTextStyle(const Text& text, float canvasScale, RectF rect, Renderer& renderer) {
    return FitGrownStyle(text.text, text.styleAt(canvasScale), text.fontSize * canvasScale, rect.w, rect.h, renderer);
}

}  // namespace ov
