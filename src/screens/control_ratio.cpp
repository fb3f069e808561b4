// ControlRatio: the close-button adjustment. The button's position is its pivot
// in display pixels; moving it changes its layout position by the canvas scale.
#include "screens/control_ratio.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "screens/variant_rule.h"

namespace {
ov::Vec2 pivotPixels(const ov::GameObject& object) {
    ov::RectF r = ov::Engine::Get().PixelRect(object);
    return {r.x + r.w * object.rect.pivot.x, r.y + r.h * object.rect.pivot.y};
}
}  // namespace

void ControlRatio::Update() {
    h = float(ov::Screen::height());
    w = float(ov::Screen::width());
    ratio = ovelta::screens::DisplayRatio(w, h);
    ov::Button* button = closeButton.get();
    if (!button) return;
    ov::GameObject& object = button->gameObject();
    ov::Vec2 at = pivotPixels(object);
    x = at.x;
    y = at.y;
    if (ov::SceneManager::ActiveSceneName() != "HazirlikScene" || double(ratio) >= 0.475) return;
    ov::Engine& engine = ov::Engine::Get();
    const ov::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    float scale = engine.CanvasScale(root->scene());
    object.rect.position.x += ((w - 30) - x) / scale;
}

void ControlRatio::Describe(ov::ClassBuilder<ControlRatio>& c) {
    c.field("closeButton", &ControlRatio::closeButton);
    c.state("ratio", &ControlRatio::ratio);
    c.state("h", &ControlRatio::h);
    c.state("w", &ControlRatio::w);
    c.state("x", &ControlRatio::x);
    c.state("y", &ControlRatio::y);
}
