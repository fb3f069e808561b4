// Key events: keys the host queued reach, in this order, the overlays (a
// full-screen ad or the share sheet closes on Escape), the focus ring (Tab and
// Shift+Tab move it over the buttons a pointer could press; Enter and Space
// press the focused one), the app's key map (which button a key presses on a
// screen: an option on 1-5 or A-E, the primary control on Enter, the way back
// on Escape), and last the topmost scroll view (arrows, Page Up/Down, Home/End).
// A key presses a button only through Button::Click, and only a button that a
// tap at its centre would reach (shown, interactable, enabled, not covered), so
// the screens' own handlers, locks and dialogs apply exactly as for a click.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ref.h"

namespace ov {

class Button;
class GameObject;
class Canvas;
class SceneStage;
class PointerEvents;
class ScrollView;
struct RectF;

enum class Key {
    Digit1, Digit2, Digit3, Digit4, Digit5,
    A, B, C, D, E,
    Left, Right, Up, Down, PageUp, PageDown, Home, End,
    Enter, Escape, Tab, Space,
    S,   // the worked solution
    R,   // the picture's description
};

struct KeyPress {
    Key key = Key::Enter;
    bool shift = false;
    bool operator==(const KeyPress&) const = default;
};

// "1".."5", "A".."E" (either case), "Left", "Right", "Up", "Down", "PageUp",
// "PageDown", "Home", "End", "Enter", "Escape", "Tab", "Space", each optionally
// after "Shift+". nullopt for anything else.
std::optional<KeyPress> ParseKeyName(const std::string& name);
std::string KeyName(KeyPress key);
const std::vector<std::string>& KeyNames();   // every name ParseKeyName takes (without Shift+)

class KeyEvents {
public:
    // The app's key map: presses the control a key means on the shown screen and
    // returns true, or returns false when the key means nothing there.
    using KeyMap = std::function<bool(KeyPress)>;

    KeyEvents(const SceneStage& stage, const Canvas& canvas, const PointerEvents& pointer)
        : stage_(stage), canvas_(canvas), pointer_(pointer) {}

    void Queue(KeyPress key) { queued_.push_back(key); }
    // The frame's keys reach overlays, focus, key map and scroll views. True when
    // one of them changed what is shown.
    bool Dispatch();

    void SetKeyMap(KeyMap map) { keyMap_ = std::move(map); }
    // The focused button's object while it can still be pressed; nullptr
    // otherwise. While a dialog covers it, the focus is inside the dialog; when
    // the dialog closes, it is back where it was.
    GameObject* focused() const;

    // True when a tap at the button's centre would press it.
    bool Reachable(const Button& button) const;
    // Presses the button when it is reachable; false otherwise.
    bool Press(Button& button) const;

private:
    bool dispatch(KeyPress key);
    std::vector<Button*> reachableButtons() const;   // in reading order
    Button* focusedButton() const;
    void setFocus(Button* button);
    bool moveFocus(bool back);
    ScrollView* topScrollView() const;
    bool scroll(Key key);

    const SceneStage& stage_;
    void scrollIntoView(GameObject& o);
    bool reachableByScrolling(Button& button) const;
    const Canvas& canvas_;
    const PointerEvents& pointer_;
    std::vector<KeyPress> queued_;
    KeyMap keyMap_;
    Ref<Button> focus_;
    std::vector<Ref<Button>> earlier_;   // buttons focused before, oldest first
};

// Buttons in reading order: rows from the top (a button whose middle lies
// within a row's first button joins that row), each row left to right.
std::vector<Button*> InReadingOrder(std::vector<Button*> buttons, const std::function<RectF(const Button&)>& rectOf);

}  // namespace ov
