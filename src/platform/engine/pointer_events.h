// Pointer events: what the host queued (mouse buttons and moves, touches, the
// wheel) becomes the frame's input state, and the UI event system turns it into
// presses and clicks of buttons, drags and wheel scrolls of scroll views.
// Overlays see the pointer first; a press and release on the same interactable,
// enabled button clicks it; the topmost raycast target under the pointer is hit,
// so a panel drawn over a button blocks it. A press that moves further than the
// drag slop becomes a drag: it clicks nothing, and it scrolls the innermost
// scroll view it started on by the distance moved, clamped to the content.
#pragma once
#include <vector>

#include "graphics.h"
#include "input.h"
#include "overlay.h"
#include "ref.h"

namespace ov {

class Button;
class Canvas;
class ScrollView;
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
    // The button a tap at (x, y) in display pixels would reach; nullptr when none.
    Button* ButtonAt(float x, float y) const { return hitButton(x, y); }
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
    // How far a press may move and still be a tap, in layout units of the
    // reference canvas (about 2.5 mm on a phone).
    static constexpr float kDragSlop = 40;

    void pointer(PointerPhase phase, float x, float y);
    void drag(float x, float y);
    ScrollView* scrollViewAt(float x, float y) const;
    void scroll(float x, float y, float delta);
    Button* hitButton(float x, float y) const;

    const SceneStage& stage_;
    const Canvas& canvas_;
    std::vector<Queued> queued_;
    std::vector<UiEvent> uiEvents_;
    InputState state_;
    Ref<Button> pressed_;
    // The press in progress, for drags.
    struct Press {
        bool down = false, dragging = false;
        Vec2 at;                       // where it went down, in pixels
        Ref<ScrollView> view;          // the scroll view it started on, if any
        float viewOffset = 0;          // that view's offset when it went down
    } press_;
    bool sceneSawPointer_ = false;
};

}  // namespace ov
