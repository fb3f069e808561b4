// Pointer events: what the host queued (mouse buttons and moves, touches, the
// wheel) becomes the frame's input state, and the UI event system turns it into
// presses and clicks of buttons and wheel scrolls of scroll views. Overlays see
// the pointer first; a press and release on the same interactable, enabled
// button clicks it; the topmost raycast target under the pointer is hit, so a
// panel drawn over a button blocks it.
#pragma once
#include <vector>

#include "input.h"
#include "overlay.h"
#include "ref.h"

namespace ov {

class Button;
class Canvas;
class GameObject;
class SceneStage;

// Input state of the current frame (read through ov::Input).
struct InputState {
    std::vector<Touch> touches;
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    Vec2 mouse;
    bool pointerDown = false;
};

class PointerEvents {
public:
    PointerEvents(const SceneStage& stage, const Canvas& canvas) : stage_(stage), canvas_(canvas) {}

    // From the host, applied at the next frame.
    void QueueMouse(bool down, float x, float y);
    void QueueMouseMove(float x, float y);
    void QueueTouch(TouchPhase phase, float x, float y, int fingerId);
    void QueueScroll(float x, float y, float delta);

    // The queued events become this frame's input state and UI events.
    void Apply();
    // The UI events reach overlays, buttons and scroll views. True when the scene
    // saw a pointer event (its picture may have changed).
    bool Dispatch();

    const InputState& state() const { return state_; }
    // The button under the pointer since it went down; nullptr when none.
    Button* pressedButton() const;
    // Drops the pressed button when a scene load destroyed it.
    void ForgetDestroyedPress();

private:
    struct Queued {
        enum Kind { MouseDown, MouseUp, MouseMove, TouchEv, Scroll } kind;
        float x, y, delta;
        TouchPhase phase;
        int finger;
    };
    struct UiEvent {
        PointerPhase phase;
        float x, y, scroll;
    };
    void pointer(PointerPhase phase, float x, float y);
    void scroll(float x, float y, float delta);
    Button* hitButton(float x, float y) const;

    const SceneStage& stage_;
    const Canvas& canvas_;
    std::vector<Queued> queued_;
    std::vector<UiEvent> uiEvents_;
    InputState state_;
    Ref<Button> pressed_;
    bool sceneSawPointer_ = false;
};

}  // namespace ov
