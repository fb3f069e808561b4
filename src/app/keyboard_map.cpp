// The app's key map: a table of keys and the controls they press.
#include "keyboard_map.h"

#include <string_view>
#include <vector>

#include "app/screen_mirror.h"
#include "exam/load_exam.h"
#include "practice/picture_description_panel.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"

namespace ovelta {

namespace {
using ov::Key;

struct Control {
    std::string_view name;              // the button's object name
    std::string_view whenShown = {};    // only while an object of this name is shown
    bool (*when)() = nullptr;           // only while this holds
};
struct Binding {
    std::vector<Key> keys;
    std::vector<Control> controls;
};

// The exam's Enter moves on but never wraps: on the last question it stays.
bool examNotOnLastQuestion() {
    const LoadExam* exam = LoadExam::instance.get();
    return exam && exam->soruIndex < exam->toplamSoru - 1;
}

// The answers of the open dialogs and panels that keep the student's work
// where the other throws it away: Enter's and Space's first choice.
const std::vector<Control> kDialogDefaults = {
    {"Stay"}, {"No"}, {"Left"}, {"Anladim"}, {"Kapat"}, {"SimdiButton"}, {"DevamButton"}, {"WatchAdButton"},
    {"UnitelereDonButton"}, {"Close"}, {"Start"}};

std::vector<Control> with(std::vector<Control> first, const std::vector<Control>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<Binding>& table() {
    static const std::vector<Binding> t = {
        {{Key::Left, Key::PageUp}, {{"Prev"}}},
        {{Key::Right, Key::PageDown}, {{"Next"}}},
        // Enter: a dialog's default, then the screen's primary control: the
        // exam's next question (the finish asks through its own button only),
        // the practice test's "Bitir" once the test is over.
        {{Key::Enter},
         with(kDialogDefaults, {{"FinishButton", "EndCue"}, {"Next", {}, examNotOnLastQuestion}, {"SeeAnswers"}})},
        {{Key::Space}, kDialogDefaults},
        // S: the worked solution of the judged (or, in the exam's review, shown) question.
        {{Key::S}, {{"CozumGosterButton"}}},
        // Escape: the top dialog's or panel's cancel, else the way back.
        {{Key::Escape},
         {{"CozumKapatButton"}, {"AciklamaKapatButton"}, {"Stay"}, {"No"}, {"Left"}, {"CloseButton"}, {"Kapat"}, {"Anladim"}, {"SonraButton"}, {"DevamButton"},
          {"CloseImageButton"}, {"BackButton"}, {"Geri"}, {"HomeButton"}, {"Home"}, {"AnaSayfaButton"},
          {"UnitelereDonButton"}, {"Close"}}},
    };
    return t;
}

// The option buttons of both question screens, whatever their slot.
constexpr std::string_view kOptionNames[] = {"CevapAA", "CevapBB", "CevapCC", "CevapDD", "CevapEE",
                                             "OptionA", "OptionB", "OptionC", "OptionD", "OptionE"};

int optionKey(Key key) {
    switch (key) {
        case Key::Digit1: case Key::A: return 1;
        case Key::Digit2: case Key::B: return 2;
        case Key::Digit3: case Key::C: return 3;
        case Key::Digit4: case Key::D: return 4;
        case Key::Digit5: case Key::E: return 5;
        default: return 0;
    }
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
// The n-th option as the screen shows it, from the top: keys follow the
// letters shown, whichever stored option a slot holds.
bool pressShownOption(int n) {
    const ov::KeyEvents& keys = ov::Engine::Get().keys();
    std::vector<ov::Button*> options;
    ov::VisitTrees(ov::Engine::Get().roots(), ov::TreeWalk::Active, [&](ov::GameObject& o) {
        for (std::string_view name : kOptionNames)
            if (o.name == name)
                if (auto* b = o.GetComponent<ov::Button>(); b && keys.Reachable(*b)) options.push_back(b);
    });
    options = ov::InReadingOrder(options, [](const ov::Button& b) { return ov::Engine::Get().PixelRect(b.gameObject()); });
    return n <= int(options.size()) && ov::Engine::Get().keys().Press(*options[size_t(n - 1)]);
}

// The control `key` means on the shown screen, or nullptr.
ov::Button* controlForKey(ov::KeyPress key) {
    for (const Binding& binding : table()) {
        bool matches = false;
        for (Key k : binding.keys) matches |= k == key.key;
        if (!matches) continue;
        for (const Control& c : binding.controls) {
            if (!c.whenShown.empty() && !shown(c.whenShown)) continue;
            if (c.when && !c.when()) continue;
            if (ov::Button* b = reachable(c.name)) return b;
        }
        return nullptr;
    }
    return nullptr;
}

// The entry screen has no control: the student taps anywhere on it. Enter or
// Space is that tap (taken by the next frame's input).
// R: the question picture's description, where the bank has one and no dialog is open.
PictureDescriptionPanel* descriptionForKey(ov::KeyPress key) {
    if (key.key != Key::R || OpenDialog()) return nullptr;
    return PictureDescriptionPanel::OnScreen();
}

bool isEntryTap(ov::KeyPress key) {
    return (key.key == Key::Enter || key.key == Key::Space) &&
           ov::Engine::Get().activeSceneName() == "GirisScene";
}
}  // namespace

bool PressControlForKey(ov::KeyPress key) {
    if (key.shift) return false;
    ov::Engine& engine = ov::Engine::Get();
    if (isEntryTap(key)) {
        float x = engine.displayWidth() / 2.0f, y = engine.displayHeight() / 2.0f;
        engine.QueueMouse(true, x, y);
        engine.QueueMouse(false, x, y);
        return true;
    }
    if (int n = optionKey(key.key)) return pressShownOption(n);
    if (PictureDescriptionPanel* panel = descriptionForKey(key)) {
        panel->Open();
        return true;
    }
    ov::Button* b = controlForKey(key);
    return b && engine.keys().Press(*b);
}

bool HasControlForKey(ov::KeyPress key) {
    return !key.shift && (isEntryTap(key) || descriptionForKey(key) || controlForKey(key) != nullptr);
}

std::vector<std::pair<std::string_view, std::string_view>> KeyMapObjectNames() {
    std::vector<std::pair<std::string_view, std::string_view>> names;
    for (std::string_view option : kOptionNames) names.push_back({option, {}});
    for (const Binding& binding : table())
        for (const Control& c : binding.controls) names.push_back({c.name, c.whenShown});
    return names;
}

void InstallKeyboardMap() {
    ov::Engine::Get().SetKeyMap(PressControlForKey);
}

}  // namespace ovelta
