// The themes' colour mappings and the WCAG contrast arithmetic.
#include "theme.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ov {
namespace {

std::atomic<ThemeKind> gActiveTheme{ThemeKind::Standard};

// Where black and white give the same contrast: lighter colours read better
// against black, darker ones against white.
constexpr float kEqualContrastLuminance = 0.1791f;

float LinearChannel(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Color StandardThemeColor(Color c) {
    const Color opaque{c.r, c.g, c.b, 1};
    if (opaque == palette::kStateRight) return {palette::kSuccessTint.r, palette::kSuccessTint.g, palette::kSuccessTint.b, c.a};
    if (opaque == palette::kStateWrong) return {palette::kErrorTint.r, palette::kErrorTint.g, palette::kErrorTint.b, c.a};
    return c;
}

Color HighContrastColor(Color c) {
    const float v = RelativeLuminance(c) > kEqualContrastLuminance ? 1.f : 0.f;
    return {v, v, v, c.a};
}

}  // namespace

ThemeKind Theme::Active() { return gActiveTheme.load(std::memory_order_relaxed); }
void Theme::Use(ThemeKind kind) { gActiveTheme.store(kind, std::memory_order_relaxed); }

Color Theme::Fill(Color specified) {
    const Color standard = StandardThemeColor(specified);
    return Active() == ThemeKind::HighContrast ? HighContrastColor(standard) : standard;
}

Color Theme::Ink(Color specified) {
    return Active() == ThemeKind::HighContrast ? HighContrastColor(specified) : specified;
}

float RelativeLuminance(Color c) {
    return 0.2126f * LinearChannel(c.r) + 0.7152f * LinearChannel(c.g) + 0.0722f * LinearChannel(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color below) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

}  // namespace ov
