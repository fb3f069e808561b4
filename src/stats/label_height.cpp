// Sizing a label to its wrapped text with the renderer's measure.
#include "stats/label_height.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace ovelta::stats {

float FitLabelHeight(ov::Text& label, float minHeight, float padding) {
    ov::GameObject& object = label.gameObject();
    ov::Engine& engine = ov::Engine::Get();
    float height = label.fontSize * 1.3f;
    if (ov::Renderer* renderer = engine.renderer(); renderer && !label.text.empty()) {
        const float scale = engine.CanvasScale(engine.SceneOf(object));
        const ov::RectF rect = engine.PixelRect(object);
        const ov::TextStyle style = label.styleAt(scale);
        height = renderer->MeasureText(label.text, style, style.wrap ? rect.w : 0).y / scale;
    } else if (label.text.empty()) {
        height = 0;
    }
    object.rect.size.y = std::max(minHeight, height + padding);
    return object.rect.size.y;
}

}  // namespace ovelta::stats
