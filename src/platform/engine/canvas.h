// The canvas mapping: each scene's reference resolution scaled to the display,
// keeping the whole reference in view (survivors of loads follow the active
// scene), and objects' rectangles in layout units and in display pixels.
#pragma once
#include "graphics.h"

namespace ov {

class GameObject;
class Scene;
class SceneStage;

class Canvas {
public:
    explicit Canvas(const SceneStage& stage) : stage_(stage) {}
    void SetDisplaySize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Layout units -> display pixels for a scene's objects.
    float Scale(const Scene* scene) const;
    // The rectangle a root resolves against, in layout units.
    RectF RootRect(float scale) const { return {0, 0, width_ / scale, height_ / scale}; }
    RectF LayoutRect(const GameObject& object) const;
    RectF PixelRect(const GameObject& object) const;

private:
    const SceneStage& stage_;
    int width_ = 1080, height_ = 1920;
};

}  // namespace ov
