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
constexpr std::array<const char*, 24> kNames = {
    "1", "2", "3", "4", "5", "A", "B", "C", "D", "E", "Left", "Right", "Up", "Down",
    "PageUp", "PageDown", "Home", "End", "Enter", "Escape", "Tab", "Space", "S", "R"};
constexpr float kLineScroll = 120;   // layout units an arrow key scrolls
constexpr size_t kEarlierFoci = 8;   // buttons the focus returns to after a dialog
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

Button* KeyEvents::focusedButton() const {
    // A dialog covers the focused button: the focus is inside the dialog, or
    // nowhere. Once the dialog closes, it is back on the button it left.
    if (Button* b = focus_.get(); b && Reachable(*b)) return b;
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it)
        if (Button* b = it->get(); b && Reachable(*b)) return b;
    return nullptr;
}

GameObject* KeyEvents::focused() const {
    Button* b = focusedButton();
    return b ? &b->gameObject() : nullptr;
}

std::vector<Button*> KeyEvents::reachableButtons() const {
    std::vector<Button*> out;
    VisitTrees(stage_.roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* b = o.GetComponent<Button>(); b && (Reachable(*b) || reachableByScrolling(*b))) out.push_back(b);
    });
    return InReadingOrder(out, [this](const Button& b) { return canvas_.PixelRect(b.gameObject()); });
}

std::vector<Button*> InReadingOrder(std::vector<Button*> buttons, const std::function<RectF(const Button&)>& rectOf) {
    // Rows from the top: a button whose middle lies within the first button of
    // the row is on that row; each row left to right.
    std::vector<std::pair<Button*, RectF>> items;
    for (Button* b : buttons) items.push_back({b, rectOf(*b)});
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.second.y < b.second.y; });
    std::vector<Button*> out;
    for (size_t start = 0; start < items.size();) {
        const RectF first = items[start].second;
        size_t end = start + 1;
        while (end < items.size() && items[end].second.y + items[end].second.h / 2 < first.y + first.h) ++end;
        std::stable_sort(items.begin() + long(start), items.begin() + long(end),
                         [](auto& a, auto& b) { return a.second.x < b.second.x; });
        for (size_t i = start; i < end; ++i) out.push_back(items[i].first);
        start = end;
    }
    return out;
}

void KeyEvents::setFocus(Button* button) {
    if (Button* current = focus_.get(); current && current != button) {
        std::erase_if(earlier_, [&](const Ref<Button>& r) { return !r.alive() || r.get() == current; });
        earlier_.push_back(focus_);
        if (earlier_.size() > kEarlierFoci) earlier_.erase(earlier_.begin());
    }
    focus_ = button ? button->self<Button>() : Ref<Button>();
    if (button) scrollIntoView(button->gameObject());
}

// A control of a scroll view's list outside its view: reachable when
// scrolling it into view would make it so (the list is put back as it was).
bool KeyEvents::reachableByScrolling(Button& button) const {
    for (GameObject* p = button.gameObject().parent(); p; p = p->parent()) {
        auto* sv = p->GetComponent<ScrollView>();
        if (!sv || !sv->enabled) continue;
        GameObject* content = sv->content.get();
        if (!content) return false;
        const float offset = sv->offset, contentY = content->rect.position.y;
        const_cast<KeyEvents*>(this)->scrollIntoView(button.gameObject());
        const bool reachable = sv->offset != offset && Reachable(button);
        sv->offset = offset;
        content->rect.position.y = contentY;
        return reachable;
    }
    return false;
}

// A focused control inside a scroll view is scrolled fully into its view.
void KeyEvents::scrollIntoView(GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent()) {
        auto* sv = p->GetComponent<ScrollView>();
        if (!sv || !sv->enabled) continue;
        const RectF view = canvas_.LayoutRect(*p), r = canvas_.LayoutRect(o);
        if (r.y < view.y) sv->ScrollBy(r.y - view.y, view.h);
        else if (r.y + r.h > view.y + view.h) sv->ScrollBy(r.y + r.h - view.y - view.h, view.h);
        return;
    }
}

bool KeyEvents::moveFocus(bool back) {
    std::vector<Button*> buttons = reachableButtons();
    if (buttons.empty()) {
        focus_.reset();
        return true;
    }
    auto it = std::find(buttons.begin(), buttons.end(), focusedButton());
    size_t n = buttons.size(), next;
    if (it == buttons.end()) next = back ? n - 1 : 0;
    else next = (size_t(it - buttons.begin()) + (back ? n - 1 : 1)) % n;
    setFocus(buttons[next]);
    return true;
}

ScrollView* KeyEvents::topScrollView() const {
    ScrollView* target = nullptr;
    VisitTrees(stage_.roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* sv = o.GetComponent<ScrollView>(); sv && sv->enabled) target = sv;
    });
    return target;
}

bool KeyEvents::scroll(Key key) {
    ScrollView* target = topScrollView();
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
        if (Button* b = focusedButton(); b && Press(*b)) return true;
    }
    if (keyMap_ && keyMap_(key)) return true;
    // Up and Down scroll a shown list view; elsewhere they walk the focus
    // through the screen's buttons (a list of units or topics) like Tab.
    if ((key.key == Key::Up || key.key == Key::Down) && !topScrollView()) return moveFocus(key.key == Key::Up);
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
