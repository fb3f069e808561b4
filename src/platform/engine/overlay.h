// Overlays are platform layers drawn over every scene and fed the pointer before
// the scene's UI: the ad network's banner and full-screen ads, the share sheet,
// the toast. They live outside the scene graph, so screen loads never touch them.
#pragma once
#include "graphics.h"
#include "key_events.h"
#include "screen_meaning.h"

namespace ov {

enum class PointerPhase { Down, Move, Up, Cancel };

class Overlay {
public:
    virtual ~Overlay() = default;
    // Advances animations and timers; realDt is unscaled seconds.
    virtual void Update(double realDt) { (void)realDt; }
    // Appends this overlay's drawing for a display of width x height pixels.
    virtual void AppendDraw(DrawList& list, int width, int height) = 0;
    // Pointer in display pixels. Returns true when the overlay took it (the scene
    // below then never sees it).
    virtual bool HandlePointer(PointerPhase phase, float x, float y, int width, int height) = 0;
    // A key, before the scene sees it. True when the overlay took it (Escape
    // closing what the overlay shows).
    virtual bool HandleKey(KeyPress key) { (void)key; return false; }
    // True while something of the overlay is shown (drawing is needed).
    virtual bool Visible() const = 0;
    // True while the overlay hides the whole screen (a full-screen ad): the
    // student cannot work, so the test clocks stand still.
    virtual bool CoversScreen() const { return false; }
    // What it shows, for assistive technology, on a display of width x height
    // (nothing while hidden).
    virtual OverlayMeaning Meaning(int width, int height) const { (void)width; (void)height; return {}; }
};

// The overlays the engine draws, bottom to top. Registration is for the process
// lifetime of the platform layer that owns the overlay; Unregister before it dies.
namespace Overlays {
    void Register(Overlay* overlay, int zOrder);
    void Unregister(Overlay* overlay);
    void UpdateAll(double realDt);
    void AppendDrawAll(DrawList& list, int width, int height);
    bool DispatchPointer(PointerPhase phase, float x, float y, int width, int height);
    bool DispatchKey(KeyPress key);   // topmost first
    bool AnyVisible();
    bool AnyCoversScreen();
    std::vector<OverlayMeaning> MeaningsTopFirst(int width, int height);   // of the shown ones
}

}  // namespace ov
