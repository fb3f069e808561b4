// A panel's card fitted to its one text.
#include "practice/text_card.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "stats/label_height.h"

namespace ovelta {

void OpenTextCard(const TextCard& c, std::string text) {
    if (!c.panel || !c.body) return;
    c.body->text = std::move(text);
    c.panel->SetActive(true);
    const float height = ovelta::stats::FitLabelHeight(*c.body, 0, c.padding);
    // A short text gets a short card; a long one the screen's height, and scrolls.
    if (c.card) {
        ov::Engine& engine = ov::Engine::Get();
        const float scale = engine.CanvasScale(engine.SceneOf(*c.panel));
        const float screen = scale > 0 ? engine.PixelRect(*c.panel).h / scale : 0;
        if (screen > 0) c.card->rect.size.y = -(screen - std::min(screen - c.margin, c.chrome + height));
    }
    if (c.scroll) {
        c.scroll->offset = 0;
        c.body->gameObject().rect.position.y = 0;
    }
}

}  // namespace ovelta
