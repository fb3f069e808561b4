// The canvas mapping from layout units to display pixels.
#include "canvas.h"

#include <algorithm>

#include "scene_stage.h"

namespace ov {

void Canvas::SetDisplaySize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

float Canvas::Scale(const Scene* scene) const {
    Vec2 ref = scene ? scene->reference : Vec2{1080, 1920};
    if (scene == &stage_.survivors() && !stage_.scenes().empty()) ref = stage_.scenes().back()->reference;
    return std::min(width_ / ref.x, height_ / ref.y);
}

RectF Canvas::LayoutRect(const GameObject& o) const {
    if (!o.parent()) return o.rect.Resolve(RootRect(Scale(o.scene())));
    return o.rect.Resolve(LayoutRect(*o.parent()));
}

RectF Canvas::PixelRect(const GameObject& o) const {
    const GameObject* root = &o;
    while (root->parent()) root = root->parent();
    float s = Scale(root->scene());
    RectF r = LayoutRect(o);
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

}  // namespace ov
