// Key events: overlays, the focus ring, the app's key map and scroll keys.
#include "key_events.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "builtin_components.h"
#include "canvas.h"
#include "overlay.h"
#include "pointer_events.h"
#include "scene_stage.h"

namespace ov {

namespace {
constexpr std::array<const char*, 22> kNames = {
    "1", "2", "3", "4", "5", "A", "B", "C", "D", "E", "Left", "Right", "Up", "Down",
    "PageUp", "PageDown", "Home", "End", "Enter", "Escape", "Tab", "Space"};
constexpr float kLineScroll = 120;   // layout units an arrow key scrolls
}  // namespace

std::optional<KeyPress> ParseKeyName(const std::string& text) {
    KeyPress press;
    std::string name = text;
    if (name.rfind("Shift+", 0) == 0) {
        press.shift = true;
        name = name.substr(6);
    }
    if (name.size() == 1) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    for (size_t i = 0; i < kNames.size(); i++) {
        if (name == kNames[i]) {
            press.key = Key(i);
            return press;
        }
    }
    return std::nullopt;
}

std::string KeyName(KeyPress key) {
    return std::string(key.shift ? "Shift+" : "") + kNames[size_t(key.key)];
}

const std::vector<std::string>& KeyNames() {
    static const std::vector<std::string> names(kNames.begin(), kNames.end());
    return names;
}

bool KeyEvents::Reachable(const Button& button) const {
    const GameObject& o = button.gameObject();
    if (!o.activeInHierarchy() || !button.interactable || !button.enabled) return false;
    RectF r = canvas_.PixelRect(o);
    return pointer_.ButtonAt(r.x + r.w / 2, r.y + r.h / 2) == &button;
}

bool KeyEvents::Press(Button& button) const {
    if (!Reachable(button)) return false;
    button.Click();
    return true;
}

GameObject* KeyEvents::focused() const {
    Button* b = focus_.get();
    return b && Reachable(*b) ? &b->gameObject() : nullptr;
}

std::vector<Button*> KeyEvents::reachableButtons() const {
    std::vector<Button*> out;
    VisitTrees(stage_.roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* b = o.GetComponent<Button>(); b && Reachable(*b)) out.push_back(b);
    });
    return out;
}

bool KeyEvents::moveFocus(bool back) {
    std::vector<Button*> buttons = reachableButtons();
    if (buttons.empty()) {
        focus_.reset();
        return true;
    }
    auto it = std::find(buttons.begin(), buttons.end(), focus_.get());
    size_t n = buttons.size(), next;
    if (it == buttons.end()) next = back ? n - 1 : 0;
    else next = (size_t(it - buttons.begin()) + (back ? n - 1 : 1)) % n;
    focus_ = buttons[next]->self<Button>();
    return true;
}

bool KeyEvents::scroll(Key key) {
    ScrollView* target = nullptr;   // the topmost shown scroll view
    VisitTrees(stage_.roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* sv = o.GetComponent<ScrollView>(); sv && sv->enabled) target = sv;
    });
    if (!target) return false;
    float page = canvas_.LayoutRect(target->gameObject()).h;
    float delta = 0;
    switch (key) {
        case Key::Up: delta = -kLineScroll; break;
        case Key::Down: delta = kLineScroll; break;
        case Key::PageUp: delta = -page * 0.9f; break;
        case Key::PageDown: delta = page * 0.9f; break;
        case Key::Home: delta = -1e9f; break;
        case Key::End: delta = 1e9f; break;
        default: return false;
    }
    target->ScrollBy(delta, page);
    return true;
}

bool KeyEvents::dispatch(KeyPress key) {
    if (Overlays::DispatchKey(key)) return true;
    if (key.key == Key::Tab) return moveFocus(key.shift);
    if (key.key == Key::Enter || key.key == Key::Space) {
        if (Button* b = focus_.get(); b && Press(*b)) return true;
    }
    if (keyMap_ && keyMap_(key)) return true;
    return scroll(key.key);
}

bool KeyEvents::Dispatch() {
    auto keys = std::move(queued_);
    queued_.clear();
    bool changed = false;
    for (KeyPress k : keys) changed |= dispatch(k);
    return changed;
}

}  // namespace ov
