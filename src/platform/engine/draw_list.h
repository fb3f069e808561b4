// Layout and the draw list: vertical layouts and scroll views arrange their
// children, the active objects become draw commands (images with their button
// tints, texts, scroll views' clips) with the overlays on top, and the renderer
// is given the list. A host that wants every frame (the desktop) gets a frame
// drawn only when its list differs from the one last drawn: the window keeps
// showing that picture. The button with the keyboard focus gets a ring.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "graphics.h"

namespace ov {

class Canvas;
class KeyEvents;
class SceneStage;

class Drawing {
public:
    Drawing(const SceneStage& stage, const Canvas& canvas, const KeyEvents& keys)
        : stage_(stage), canvas_(canvas), keys_(keys) {}

    void SetRenderer(Renderer* renderer) {
        renderer_ = renderer;
        lastDrawn_.reset();
    }
    Renderer* renderer() const { return renderer_; }
    void SetDrawEveryFrame(bool every) {
        drawEveryFrame_ = every;
        lastDrawn_.reset();
    }
    void RequestDraw() { drawRequested_ = true; }
    bool WantsDraw() const { return renderer_ && (drawEveryFrame_ || drawRequested_); }

    void LayoutAll();
    // Lays out first. Without `overUi`, only the screens: no focus ring, no
    // overlays (banner, ads, sheets, toast).
    DrawList BuildDrawList(bool overUi = true);
    void Draw();                // lays out and draws now (renderer required)
    // Draws the screens alone into the renderer, unpresented, for a picture of
    // them (ReadFrame); the next frame draws everything again.
    void DrawScreensOnly();
    // The frame's drawing: a request (or `mustDraw`) draws; an every-frame host
    // draws when the list changed; otherwise the layout alone runs.
    void DrawFrame(bool mustDraw);
    // Whether the last DrawFrame drew (an idle host waits while it does not),
    // and how many frames were drawn in all.
    bool drewLastFrame() const { return drewLastFrame_; }
    long long framesDrawn() const { return framesDrawn_; }

private:
    void drawFrame(bool mustDraw);
    void drawList(DrawList list);   // draws it and, for every-frame hosts, keeps it
    float fittedSize(const std::string& text, const TextStyle& grown, float baseSize, RectF rect);

    static constexpr size_t kFittedSizesKept = 4096;
    std::unordered_map<std::string, float> fittedSizes_;   // grown texts' sizes by text, style and room

    const SceneStage& stage_;
    const Canvas& canvas_;
    const KeyEvents& keys_;
    Renderer* renderer_ = nullptr;
    bool drawEveryFrame_ = false;
    bool drawRequested_ = false;
    bool drewLastFrame_ = false;
    long long framesDrawn_ = 0;
    struct LastDrawn {
        DrawList list;
        int width = 0, height = 0;
    };
    std::unique_ptr<LastDrawn> lastDrawn_;   // every-frame hosts: what the target shows
};

}  // namespace ov
