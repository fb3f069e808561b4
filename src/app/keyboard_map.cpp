// The app's key map: a table of keys and the controls they press.
#include "keyboard_map.h"

#include <string_view>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"

namespace ovelta {

namespace {
using ov::Key;

struct Control {
    std::string_view name;              // the button's object name
    std::string_view whenShown = {};    // only while an object of this name is shown
};
struct Binding {
    std::vector<Key> keys;
    std::vector<Control> controls;
};

// Dialog answers come before the screen's controls only for readability: a
// control under a dialog is never reachable anyway.
const std::vector<Binding>& table() {
    static const std::vector<Binding> t = {
        {{Key::Digit1, Key::A}, {{"CevapAA"}, {"OptionA"}}},
        {{Key::Digit2, Key::B}, {{"CevapBB"}, {"OptionB"}}},
        {{Key::Digit3, Key::C}, {{"CevapCC"}, {"OptionC"}}},
        {{Key::Digit4, Key::D}, {{"CevapDD"}, {"OptionD"}}},
        {{Key::Digit5, Key::E}, {{"CevapEE"}, {"OptionE"}}},
        {{Key::Left, Key::PageUp}, {{"Prev"}}},
        {{Key::Right, Key::PageDown}, {{"Next"}}},
        // Enter: a dialog's default (the answer that keeps the student's work
        // where the other throws it away), then the screen's primary control.
        // The exam's is "Sınavı Bitir", which asks first (Sonraki wraps from
        // the last question to the first, so it never ends anything); the
        // practice test's "Bitir" only once the test is over.
        {{Key::Enter},
         {{"Stay"}, {"Yes"}, {"Anladim"}, {"Kapat"}, {"SimdiButton"}, {"DevamButton"}, {"WatchAdButton"},
          {"UnitelereDonButton"}, {"Close"},
          {"FinishButton", "EndCue"}, {"Finish"}, {"SeeAnswers"}}},
        // Escape: the top dialog's or panel's cancel, else the way back.
        {{Key::Escape},
         {{"Stay"}, {"No"}, {"Left"}, {"CloseButton"}, {"Kapat"}, {"Anladim"}, {"SonraButton"},
          {"CloseImageButton"}, {"BackButton"}, {"Geri"}, {"HomeButton"}, {"Home"}, {"AnaSayfaButton"},
          {"UnitelereDonButton"}, {"Close"}}},
    };
    return t;
}

bool shown(std::string_view name) {
    bool found = false;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (o.name == name) found = true;
    });
    return found;
}

// The topmost reachable button on an object of that name.
ov::Button* reachable(std::string_view name) {
    const ov::KeyEvents& keys = ov::Engine::Get().keys();
    ov::Button* top = nullptr;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (o.name != name) return;
        if (auto* b = o.GetComponent<ov::Button>(); b && keys.Reachable(*b)) top = b;
    });
    return top;
}
}  // namespace

bool PressControlForKey(ov::KeyPress key) {
    if (key.shift) return false;
    // The entry screen has no control: the student taps anywhere on it. Enter
    // or Space is that tap (taken by the next frame's input).
    ov::Engine& engine = ov::Engine::Get();
    if ((key.key == Key::Enter || key.key == Key::Space) && engine.activeSceneName() == "GirisScene") {
        float x = engine.displayWidth() / 2.0f, y = engine.displayHeight() / 2.0f;
        engine.QueueMouse(true, x, y);
        engine.QueueMouse(false, x, y);
        return true;
    }
    for (const Binding& binding : table()) {
        bool matches = false;
        for (Key k : binding.keys) matches |= k == key.key;
        if (!matches) continue;
        for (const Control& c : binding.controls) {
            if (!c.whenShown.empty() && !shown(c.whenShown)) continue;
            if (ov::Button* b = reachable(c.name)) return ov::Engine::Get().keys().Press(*b);
        }
        return false;
    }
    return false;
}

void InstallKeyboardMap() {
    ov::Engine::Get().SetKeyMap(PressControlForKey);
}

}  // namespace ovelta
