// Font fitting by measurement with the engine's renderer.
#include "exam/fit_text.h"

#include "platform/engine/engine.h"

namespace ovelta::exam {

void FitFontSize(ov::Text& label, float largest, float smallest) {
    label.fontSize = largest;
    ov::Renderer* renderer = ov::Engine::Get().renderer();
    if (!renderer || label.text.empty() || label.isDestroyed()) return;
    ov::GameObject& o = label.gameObject();
    const float scale = ov::Engine::Get().CanvasScale(o.scene());
    const ov::RectF r = ov::Engine::Get().PixelRect(o);
    for (float size = largest; size >= smallest; size -= 2) {
        label.fontSize = size;
        ov::TextStyle style = label.styleAt(scale);
        ov::Vec2 used = renderer->MeasureText(label.text, style, style.wrap ? r.w : 0);
        if (used.x <= r.w + 1 && used.y <= r.h + 1) return;
    }
    label.fontSize = smallest;
}

}  // namespace ovelta::exam
