// Pointer events: the frame's input state and the UI event system.
#include "pointer_events.h"

#include <algorithm>
#include <optional>

#include "builtin_components.h"
#include "canvas.h"
#include "scene_stage.h"

namespace ov {

void PointerEvents::QueueMouse(bool down, float x, float y) {
    queued_.push_back({down ? Queued::MouseDown : Queued::MouseUp, x, y, 0, TouchPhase::Began, 0});
}
void PointerEvents::QueueMouseMove(float x, float y) {
    queued_.push_back({Queued::MouseMove, x, y, 0, TouchPhase::Moved, 0});
}
void PointerEvents::QueueTouch(TouchPhase phase, float x, float y, int finger) {
    queued_.push_back({Queued::TouchEv, x, y, 0, phase, finger});
}
void PointerEvents::QueueScroll(float x, float y, float delta) {
    queued_.push_back({Queued::Scroll, x, y, delta, TouchPhase::Moved, 0});
}

Button* PointerEvents::pressedButton() const {
    return pressed_.get();
}

void PointerEvents::ForgetDestroyedPress() {
    if (pressed_.alive() && pressed_->isDestroyed()) pressed_.reset();
}

void PointerEvents::Apply() {
    uiEvents_.clear();
    state_.touches.clear();
    state_.mouseDown = state_.mouseUp = false;
    state_.pointerDown = false;
    auto events = std::move(queued_);
    queued_.clear();
    for (auto& e : events) {
        switch (e.kind) {
            case Queued::MouseDown:
                state_.mouseDown = state_.mouseHeld = state_.pointerDown = true;
                state_.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Down, e.x, e.y, 0});
                break;
            case Queued::MouseUp:
                state_.mouseUp = true;
                state_.mouseHeld = false;
                state_.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Up, e.x, e.y, 0});
                break;
            case Queued::MouseMove:
                state_.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Move, e.x, e.y, 0});
                break;
            case Queued::TouchEv: {
                Touch t{e.finger, {e.x, e.y}, e.phase};
                auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                                       [&](const Touch& o) { return o.fingerId == e.finger; });
                if (it != state_.touches.end()) *it = t;
                else state_.touches.push_back(t);
                if (e.finger == 0) {
                    if (e.phase == TouchPhase::Began) {
                        state_.pointerDown = true;
                        uiEvents_.push_back({PointerPhase::Down, e.x, e.y, 0});
                    } else if (e.phase == TouchPhase::Moved) {
                        uiEvents_.push_back({PointerPhase::Move, e.x, e.y, 0});
                    } else if (e.phase == TouchPhase::Ended) {
                        uiEvents_.push_back({PointerPhase::Up, e.x, e.y, 0});
                    } else if (e.phase == TouchPhase::Canceled) {
                        uiEvents_.push_back({PointerPhase::Cancel, e.x, e.y, 0});
                    }
                }
                break;
            }
            case Queued::Scroll:
                uiEvents_.push_back({PointerPhase::Move, e.x, e.y, e.delta});
                break;
        }
    }
}

bool PointerEvents::Dispatch() {
    sceneSawPointer_ = false;
    auto events = std::move(uiEvents_);
    uiEvents_.clear();
    for (auto& e : events) {
        if (e.scroll != 0) scroll(e.x, e.y, e.scroll);
        else pointer(e.phase, e.x, e.y);
    }
    return sceneSawPointer_;
}

// Topmost raycast target under a point, and the button it belongs to (itself or an
// ancestor). Later siblings are drawn over earlier ones, children over parents.
Button* PointerEvents::hitButton(float x, float y) const {
    GameObject* top = nullptr;
    // The clip each level hands its children: none until a scroll view clips.
    std::vector<std::optional<RectF>> clips{std::nullopt};
    auto enter = [&](GameObject& o) {
        const std::optional<RectF> clip = clips.back();
        RectF r = canvas_.PixelRect(o);
        bool inside = r.Contains(x, y) && (!clip || clip->Contains(x, y));
        for (auto& c : o.components()) {
            if (!c->enabled) continue;
            if (auto* img = dynamic_cast<Image*>(c.get()); img && img->raycastTarget && inside) top = &o;
            if (auto* txt = dynamic_cast<Text*>(c.get()); txt && txt->raycastTarget && inside) top = &o;
        }
        if (o.GetComponent<ScrollView>() == nullptr) {
            clips.push_back(clip);
            return;
        }
        RectF childClip = clip ? *clip : RectF{-1e9f, -1e9f, 2e9f, 2e9f};
        float x0 = std::max(childClip.x, r.x), y0 = std::max(childClip.y, r.y);
        float x1 = std::min(childClip.x + childClip.w, r.x + r.w), y1 = std::min(childClip.y + childClip.h, r.y + r.h);
        clips.push_back(RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    };
    VisitTrees(stage_.roots(), TreeWalk::Active, enter, [&](GameObject&) { clips.pop_back(); });
    for (GameObject* o = top; o; o = o->parent())
        if (auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

void PointerEvents::pointer(PointerPhase phase, float x, float y) {
    if (Overlays::DispatchPointer(phase, x, y, canvas_.width(), canvas_.height())) {
        if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) {
            if (auto* b = pressed_.get()) b->pressed = false;
            pressed_.reset();
        }
        return;
    }
    switch (phase) {
        case PointerPhase::Down: {
            press_ = {.down = true, .at = {x, y}};
            if (ScrollView* sv = scrollViewAt(x, y)) {
                press_.view = sv->self<ScrollView>();
                press_.viewOffset = sv->offset;
            }
            Button* b = hitButton(x, y);
            if (b && b->interactable && b->enabled) {
                b->pressed = true;
                pressed_ = b->self<Button>();
            } else {
                pressed_.reset();
            }
            break;
        }
        case PointerPhase::Move: drag(x, y); break;
        case PointerPhase::Up: {
            drag(x, y);
            Button* pressed = pressed_.get();
            if (pressed) pressed->pressed = false;
            Button* b = hitButton(x, y);
            pressed_.reset();
            const bool tap = !press_.dragging;
            press_ = {};
            if (tap && pressed && b == pressed) pressed->Click();
            break;
        }
        case PointerPhase::Cancel:
            if (auto* b = pressed_.get()) b->pressed = false;
            pressed_.reset();
            press_ = {};
            break;
    }
    sceneSawPointer_ = true;
}

// A moving press: past the slop it stops being a tap (the pressed button lets
// go) and moves the content of the scroll view it started on with the pointer.
void PointerEvents::drag(float x, float y) {
    if (!press_.down) return;
    if (!press_.dragging) {
        const float slop = kDragSlop * canvas_.Scale(nullptr);
        const float dx = x - press_.at.x, dy = y - press_.at.y;
        if (dx * dx + dy * dy <= slop * slop) return;
        press_.dragging = true;
        if (auto* b = pressed_.get()) b->pressed = false;
        pressed_.reset();
    }
    ScrollView* sv = press_.view.get();
    if (!sv || !sv->gameObject().activeInHierarchy()) return;
    const float scale = canvas_.Scale(sv->gameObject().scene());
    const float wanted = press_.viewOffset - (y - press_.at.y) / scale;
    sv->ScrollBy(wanted - sv->offset, canvas_.LayoutRect(sv->gameObject()).h);
}

// The innermost scroll view under a point.
ScrollView* PointerEvents::scrollViewAt(float x, float y) const {
    ScrollView* target = nullptr;
    VisitTrees(stage_.roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* sv = o.GetComponent<ScrollView>(); sv && canvas_.PixelRect(o).Contains(x, y)) target = sv;
    });
    return target;
}

void PointerEvents::scroll(float x, float y, float delta) {
    // The innermost scroll view under the point takes the wheel.
    if (ScrollView* target = scrollViewAt(x, y)) target->ScrollBy(delta, canvas_.LayoutRect(target->gameObject()).h);
}

}  // namespace ov
