// Font fitting by measurement with the engine's renderer. The sizes are tried by
// bisection (a text that fits at one size fits at every smaller one), the
// smallest first, so a text that fits nowhere costs one measurement; a text
// longer than any screen shows is not measured at all.
#include "exam/fit_text.h"

#include "bank/bank_files.h"
#include "platform/engine/engine.h"

namespace ovelta::exam {
namespace {

bool LongerThanAnyScreenShows(const std::string& text) {
    std::size_t characters = 0;
    for (char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (characters > ov::bank::kMaxQuestionTextChars) return true;
    }
    return false;
}

}  // namespace

void FitFontSize(ov::Text& label, float largest, float smallest) {
    label.fontSize = largest;
    ov::Renderer* renderer = ov::Engine::Get().renderer();
    if (!renderer || label.text.empty() || label.isDestroyed()) return;
    if (LongerThanAnyScreenShows(label.text)) {
        label.fontSize = smallest;
        return;
    }
    ov::GameObject& o = label.gameObject();
    const float scale = ov::Engine::Get().CanvasScale(o.scene());
    const ov::RectF r = ov::Engine::Get().PixelRect(o);
    const auto fits = [&](float size) {
        label.fontSize = size;
        ov::TextStyle style = label.styleAt(scale);
        ov::Vec2 used = renderer->MeasureText(label.text, style, style.wrap ? r.w : 0);
        return used.x <= r.w + 1 && used.y <= r.h + 1;
    };
    // Candidate k is largest - 2k; the last one is the smallest step at or above `smallest`.
    if (largest < smallest) {
        label.fontSize = smallest;
        return;
    }
    const int last = static_cast<int>((largest - smallest) / 2);
    if (!fits(largest - 2.0f * last)) {
        label.fontSize = smallest;
        return;
    }
    int low = 0, high = last;   // high fits; find the first candidate that fits
    while (low < high) {
        const int mid = (low + high) / 2;
        if (fits(largest - 2.0f * mid)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    label.fontSize = largest - 2.0f * low;
}

}  // namespace ovelta::exam
