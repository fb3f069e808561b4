// The engine's state and its frame loop (the order is written in engine.h).
#include "engine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio.h"
#include "builtin_components.h"
#include "hand_over.h"
#include "log.h"
#include "time.h"

namespace ov {

namespace {
std::unique_ptr<Engine>& engineSlot() {
    static std::unique_ptr<Engine> e;
    return e;
}
constexpr double kEpsilon = 1e-6;
}  // namespace

Engine& Engine::Get() {
    auto& e = engineSlot();
    if (!e) e.reset(new Engine());
    return *e;
}

void Engine::Reset() {
    auto& e = engineSlot();
    if (e) {
        e->routines_.clear();
        for (auto& s : e->scenes_)
            for (auto& r : s->roots) r->Destroy();
        for (auto& r : e->survivors_->roots) r->Destroy();
        e->routines_.clear();
    }
    e.reset(new Engine());
    SceneManager::ClearRequestLog();
}

Engine::Engine() : survivors_(std::make_unique<Scene>()) {
    survivors_->name = "DontDestroyOnLoad";
    RegisterBuiltinComponents();
}

void Engine::SetDisplaySize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    if (renderer_ && (renderer_->Width() != width_ || renderer_->Height() != height_)) renderer_->Resize(width_, height_);
}

std::string Engine::activeSceneName() const {
    return scenes_.empty() ? "" : scenes_.back()->name;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (auto& r : s->roots)
            if (!r->isDestroyed()) out.push_back(r.get());
    for (auto& r : survivors_->roots)
        if (!r->isDestroyed()) out.push_back(r.get());
    return out;
}

Scene* Engine::SceneOf(const GameObject& o) const {
    return o.scene();
}

// ---- scene loading --------------------------------------------------------------
void Engine::RequestLoad(const std::string& name, bool background) {
    pendingLoad_ = name;
    pendingLoadFrames_ = background ? 1 : 0;
}

bool Engine::LoadSceneNow(const std::string& name) {
    std::unique_ptr<Scene> scene;
    try {
        scene = LoadSceneFile(name);
    } catch (const SceneError& e) {
        Log::Warning(std::string("scene '") + name + "' not loaded: " + e.what());
        return false;
    }
    replaceScenes(std::move(scene));
    return true;
}

void Engine::replaceScenes(std::unique_ptr<Scene> scene) {
    // Survivors leave their scenes first, then everything else is destroyed.
    for (auto& s : scenes_) {
        for (auto& r : s->roots)
            if (r->survivesLoads() && !r->isDestroyed()) survivors_->AddRoot(r);
        std::erase_if(s->roots, [](auto& r) { return r->survivesLoads(); });
        for (auto& r : s->roots) r->Destroy();
    }
    scenes_.clear();
    if (pressedButton.alive() && pressedButton->isDestroyed()) pressedButton.reset();
    scenes_.push_back(std::move(scene));
    for (auto& r : std::vector(scenes_.back()->roots))
        if (r->activeInHierarchy()) WakeSubtree(*r);
    drawRequested_ = true;
}

void Engine::performPendingLoad() {
    if (pendingLoad_.empty()) return;
    if (pendingLoadFrames_ > 0) {
        --pendingLoadFrames_;
        return;
    }
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    pendingLoadFrames_ = -1;
    LoadSceneNow(name);
}

// ---- lifecycle ------------------------------------------------------------------
void Engine::WakeSubtree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    auto keep = object.shared();
    // Awake every behaviour of the subtree (parents before children), then play
    // sources that play on wake.
    std::vector<std::shared_ptr<Component>> comps;
    VisitTree(object, TreeWalk::Active, [&](GameObject& o) {
        for (auto& c : o.components()) comps.push_back(c);
    });
    for (auto& c : comps) {
        if (c->isDestroyed()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (!b->awoken) {
                b->awoken = true;
                b->Awake();
            }
        } else if (auto* a = dynamic_cast<AudioSource*>(c.get())) {
            if (a->playOnAwake && a->clip && !a->isPlaying()) a->Play();
        }
    }
}

void Engine::collectBehaviours(std::vector<std::shared_ptr<Behaviour>>& out) const {
    VisitTrees(roots(), TreeWalk::Active, [&](GameObject& o) {
        for (auto& c : o.components())
            if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) out.push_back(b);
    });
}

void Engine::runStarts() {
    std::vector<std::shared_ptr<Behaviour>> all;
    collectBehaviours(all);
    for (auto& b : all) {
        if (b->isDestroyed() || !b->awoken || b->started || !b->enabled) continue;
        if (!b->gameObject().activeInHierarchy()) continue;
        b->started = true;
        b->Start();
    }
}

void Engine::runUpdates() {
    std::vector<std::shared_ptr<Behaviour>> all;
    collectBehaviours(all);
    for (auto& b : all) {
        if (b->isDestroyed() || !b->started || !b->enabled) continue;
        if (!b->gameObject().activeInHierarchy()) continue;
        b->Update();
    }
}

void Engine::Pause(bool paused) {
    std::vector<std::shared_ptr<Behaviour>> all;
    collectBehaviours(all);
    for (auto& b : all)
        if (!b->isDestroyed() && b->awoken) b->OnApplicationPause(paused);
}

// ---- routines -------------------------------------------------------------------
void Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (routine.done()) return;
    routine.handle().resume();   // runs up to its first wait
    if (routine.done()) return;
    routines_.push_back({owner.weak_from_this(), std::move(routine)});
}

void Engine::StopRoutines(const Behaviour& owner) {
    for (auto& r : routines_) {
        auto o = r.owner.lock();
        if (o.get() == &owner) r.routine.reset();
    }
}

void Engine::runRoutines(bool endOfFrame) {
    // Routines started while this runs wait for the next pass.
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto& entry = routines_[i];
        if (entry.routine.done()) continue;
        auto owner = entry.owner.lock();
        if (!owner || owner->isDestroyed() || !owner->gameObject().activeInHierarchy()) {
            entry.routine.reset();
            continue;
        }
        auto& p = entry.routine.handle().promise();
        bool due = false;
        switch (p.kind) {
            case WaitKind::EndOfFrame: due = endOfFrame; break;
            case WaitKind::NextFrame: due = !endOfFrame && clock.frame > p.frame; break;
            case WaitKind::EngineTime: due = !endOfFrame && clock.time + kEpsilon >= p.until; break;
            case WaitKind::RealTime: due = !endOfFrame && clock.realtime + kEpsilon >= p.until; break;
            case WaitKind::None: due = !endOfFrame; break;
        }
        if (!due) continue;
        Routine::Handle h = entry.routine.handle();
        h.resume();   // may push new routines: `entry` may dangle after this
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.routine.done(); });
}

// ---- input ----------------------------------------------------------------------
void Engine::QueueMouse(bool down, float x, float y) {
    pending_.push_back({down ? PendingEvent::MouseDown : PendingEvent::MouseUp, x, y, 0, TouchPhase::Began, 0});
}
void Engine::QueueMouseMove(float x, float y) {
    pending_.push_back({PendingEvent::MouseMove, x, y, 0, TouchPhase::Moved, 0});
}
void Engine::QueueTouch(TouchPhase phase, float x, float y, int finger) {
    pending_.push_back({PendingEvent::TouchEv, x, y, 0, phase, finger});
}
void Engine::QueueScroll(float x, float y, float delta) {
    pending_.push_back({PendingEvent::Scroll, x, y, delta, TouchPhase::Moved, 0});
}

void Engine::applyInput() {
    uiEvents_.clear();
    input.touches.clear();
    input.mouseDown = input.mouseUp = false;
    input.pointerDown = false;
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& e : events) {
        switch (e.kind) {
            case PendingEvent::MouseDown:
                input.mouseDown = input.mouseHeld = input.pointerDown = true;
                input.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Down, e.x, e.y, 0});
                break;
            case PendingEvent::MouseUp:
                input.mouseUp = true;
                input.mouseHeld = false;
                input.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Up, e.x, e.y, 0});
                break;
            case PendingEvent::MouseMove:
                input.mouse = {e.x, e.y};
                uiEvents_.push_back({PointerPhase::Move, e.x, e.y, 0});
                break;
            case PendingEvent::TouchEv: {
                Touch t{e.finger, {e.x, e.y}, e.phase};
                auto it = std::find_if(input.touches.begin(), input.touches.end(),
                                       [&](const Touch& o) { return o.fingerId == e.finger; });
                if (it != input.touches.end()) *it = t;
                else input.touches.push_back(t);
                if (e.finger == 0) {
                    if (e.phase == TouchPhase::Began) {
                        input.pointerDown = true;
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
            case PendingEvent::Scroll:
                uiEvents_.push_back({PointerPhase::Move, e.x, e.y, e.delta});
                break;
        }
    }
}

// Topmost raycast target under a point, and the button it belongs to (itself or an
// ancestor). Later siblings are drawn over earlier ones, children over parents.
Button* Engine::hitButton(float x, float y, GameObject** topHit) const {
    GameObject* top = nullptr;
    // The clip each level hands its children: none until a scroll view clips.
    std::vector<std::optional<RectF>> clips{std::nullopt};
    auto enter = [&](GameObject& o) {
        const std::optional<RectF> clip = clips.back();
        RectF r = PixelRect(o);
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
    VisitTrees(roots(), TreeWalk::Active, enter, [&](GameObject&) { clips.pop_back(); });
    if (topHit) *topHit = top;
    for (GameObject* o = top; o; o = o->parent())
        if (auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

void Engine::uiPointer(PointerPhase phase, float x, float y) {
    if (Overlays::DispatchPointer(phase, x, y, width_, height_)) {
        if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) {
            if (auto* b = pressedButton.get()) b->pressed = false;
            pressedButton.reset();
        }
        return;
    }
    switch (phase) {
        case PointerPhase::Down: {
            Button* b = hitButton(x, y, nullptr);
            if (b && b->interactable && b->enabled) {
                b->pressed = true;
                pressedButton = b->self<Button>();
            } else {
                pressedButton.reset();
            }
            break;
        }
        case PointerPhase::Move: break;
        case PointerPhase::Up: {
            Button* pressed = pressedButton.get();
            if (pressed) pressed->pressed = false;
            Button* b = hitButton(x, y, nullptr);
            pressedButton.reset();
            if (pressed && b == pressed) pressed->Click();
            break;
        }
        case PointerPhase::Cancel:
            if (auto* b = pressedButton.get()) b->pressed = false;
            pressedButton.reset();
            break;
    }
    drawRequested_ = true;
}

void Engine::dispatchUiEvents() {
    auto events = std::move(uiEvents_);
    uiEvents_.clear();
    for (auto& e : events) {
        if (e.scroll != 0) uiScroll(e.x, e.y, e.scroll);
        else uiPointer(e.phase, e.x, e.y);
    }
}

void Engine::uiScroll(float x, float y, float delta) {
    // The innermost scroll view under the point takes the wheel.
    ScrollView* target = nullptr;
    VisitTrees(roots(), TreeWalk::Active, [&](GameObject& o) {
        if (auto* sv = o.GetComponent<ScrollView>(); sv && PixelRect(o).Contains(x, y)) target = sv;
    });
    if (target) target->ScrollBy(delta, LayoutRect(target->gameObject()).h);
}

// ---- layout and drawing -------------------------------------------------------------
float Engine::CanvasScale(const Scene* scene) const {
    Vec2 ref = scene ? scene->reference : Vec2{1080, 1920};
    if (scene == survivors_.get() && !scenes_.empty()) ref = scenes_.back()->reference;
    return std::min(width_ / ref.x, height_ / ref.y);
}

RectF Engine::LayoutRect(const GameObject& o) const {
    if (!o.parent()) {
        float s = CanvasScale(o.scene());
        RectF canvas{0, 0, width_ / s, height_ / s};
        return o.rect.Resolve(canvas);
    }
    return o.rect.Resolve(LayoutRect(*o.parent()));
}

RectF Engine::PixelRect(const GameObject& o) const {
    const GameObject* root = &o;
    while (root->parent()) root = root->parent();
    float s = CanvasScale(root->scene());
    RectF r = LayoutRect(o);
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

void Engine::layoutAll() {
    // Children first: a layout arranges children whose own layouts are done.
    VisitTrees(roots(), TreeWalk::Active, [](GameObject&) {}, [&](GameObject& o) {
        if (auto* v = o.GetComponent<VerticalLayout>()) v->Arrange();
        if (auto* sv = o.GetComponent<ScrollView>()) sv->ScrollBy(0, LayoutRect(o).h);
    });
}

namespace {
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

// The walk carries each parent's layout rectangle down, so every object's
// rectangle is resolved once (the same arithmetic as LayoutRect, which resolves
// the whole chain of ancestors per call).
DrawList Engine::BuildDrawList() {
    layoutAll();
    DrawList list;
    float s = 1;
    // Per entered object: its layout rectangle (its children's parent) and
    // whether it clips them.
    struct Level {
        RectF layout;
        bool clips;
    };
    std::vector<Level> levels;
    auto enter = [&](GameObject& o) {
        const RectF layout = o.rect.Resolve(levels.back().layout);
        const RectF r{layout.x * s, layout.y * s, layout.w * s, layout.h * s};
        Button* button = o.GetComponent<Button>();
        for (auto& c : o.components()) {
            if (!c->enabled) continue;
            if (auto* img = dynamic_cast<Image*>(c.get())) {
                Color col = img->color;
                if (button && (!button->targetGraphic.alive() || button->targetGraphic.get() == img)) {
                    if (!button->interactable) col = multiply(col, button->disabledTint);
                    else if (button->pressed) col = multiply(col, button->pressedTint);
                }
                if (col.a <= 0) continue;
                DrawCommand d;
                d.rect = r;
                d.color = col;
                d.radius = img->cornerRadius * s;
                if (img->sprite) {
                    d.kind = DrawCommand::Kind::Picture;
                    d.picture = img->sprite->file;
                    d.preserveAspect = img->preserveAspect;
                }
                list.push_back(std::move(d));
            } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
                if (txt->text.empty() || txt->color.a <= 0) continue;
                DrawCommand d;
                d.kind = DrawCommand::Kind::Text;
                d.rect = r;
                d.text = txt->text;
                d.style = txt->styleAt(s);
                list.push_back(std::move(d));
            }
        }
        bool clips = o.GetComponent<ScrollView>() != nullptr;
        if (clips) {
            DrawCommand d;
            d.kind = DrawCommand::Kind::PushClip;
            d.rect = r;
            list.push_back(d);
        }
        levels.push_back({layout, clips});
    };
    auto leave = [&](GameObject&) {
        const bool clips = levels.back().clips;
        levels.pop_back();
        if (clips) {
            DrawCommand d;
            d.kind = DrawCommand::Kind::PopClip;
            list.push_back(d);
        }
    };
    for (GameObject* root : roots()) {
        s = CanvasScale(root->scene());
        levels.assign(1, {RectF{0, 0, width_ / s, height_ / s}, false});
        VisitTree(*root, TreeWalk::Active, enter, leave);
    }
    Overlays::AppendDrawAll(list, width_, height_);
    return list;
}

bool Engine::WantsDraw() const {
    return renderer_ && (drawEveryFrame_ || drawRequested_);
}

void Engine::Draw() {
    if (!renderer_) return;
    drawList(BuildDrawList());
}

void Engine::drawList(DrawList list) {
    renderer_->Draw(list, Color{0.957f, 0.965f, 0.984f, 1});
    renderer_->Present();
    drawRequested_ = false;
    if (!drawEveryFrame_) {
        lastDrawn_.reset();
        return;
    }
    if (!lastDrawn_) lastDrawn_ = std::make_unique<LastDrawn>();
    lastDrawn_->list = std::move(list);
    lastDrawn_->width = width_;
    lastDrawn_->height = height_;
}

// ---- the frame --------------------------------------------------------------------
void Engine::RunFrame(double realDt) {
    clock.frame++;
    clock.unscaledDeltaTime = float(realDt);
    clock.deltaTime = float(realDt * clock.timeScale);
    clock.realtime += realDt;
    clock.time += realDt * clock.timeScale;

    if (afterClockAdvance) afterClockAdvance();
    HandOver::RunPending();                        // 1
    applyInput();                                  // 2
    runStarts();                                   // 3
    dispatchUiEvents();                            // 3b
    runUpdates();                                  // 4
    Overlays::UpdateAll(realDt);
    runRoutines(false);                            // 5
    bool endOfFrameWaiters = std::any_of(routines_.begin(), routines_.end(), [](const RoutineEntry& r) {
        return !r.routine.done() && r.routine.handle().promise().kind == WaitKind::EndOfFrame;
    });
    if (renderer_ && (drawRequested_ || endOfFrameWaiters)) {                   // 6
        Draw();
    } else if (renderer_ && drawEveryFrame_) {
        DrawList list = BuildDrawList();
        const bool unchanged = lastDrawn_ && lastDrawn_->width == width_ && lastDrawn_->height == height_ &&
                               lastDrawn_->list == list;
        if (!unchanged) drawList(std::move(list));
    } else {
        layoutAll();
    }
    runRoutines(true);                             // 7
    performPendingLoad();                          // 8
    for (auto& s : scenes_) s->RemoveDestroyed();
    survivors_->RemoveDestroyed();
}

// ---- the components' view ------------------------------------------------------------
namespace Time {
float deltaTime() { return Engine::Get().clock.deltaTime; }
float unscaledDeltaTime() { return Engine::Get().clock.unscaledDeltaTime; }
double time() { return Engine::Get().clock.time; }
double realtimeSinceStartup() { return Engine::Get().clock.realtime; }
float timeScale() { return Engine::Get().clock.timeScale; }
void setTimeScale(float s) { Engine::Get().clock.timeScale = std::max(0.0f, s); }
long long frameCount() { return Engine::Get().clock.frame; }
}  // namespace Time

namespace Input {
int touchCount() { return int(Engine::Get().input.touches.size()); }
Touch GetTouch(int i) {
    auto& t = Engine::Get().input.touches;
    if (i < 0 || i >= int(t.size())) {
        Log::Warning("Input::GetTouch: no touch at index " + std::to_string(i));
        return {};
    }
    return t[i];
}
bool GetMouseButtonDown(int b) { return b == 0 && Engine::Get().input.mouseDown; }
bool GetMouseButton(int b) { return b == 0 && Engine::Get().input.mouseHeld; }
bool GetMouseButtonUp(int b) { return b == 0 && Engine::Get().input.mouseUp; }
Vec2 mousePosition() { return Engine::Get().input.mouse; }
bool PointerDownThisFrame() { return Engine::Get().input.pointerDown; }
}  // namespace Input

namespace Screen {
int width() { return Engine::Get().displayWidth(); }
int height() { return Engine::Get().displayHeight(); }
}  // namespace Screen

}  // namespace ov
