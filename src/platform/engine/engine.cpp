// The engine: its rooms, the frame loop (the order is written in engine.h), and
// the components' view of the clock, the input and the screen.
#include "engine.h"

#include <algorithm>

#include "builtin_components.h"
#include "hand_over.h"
#include "log.h"

namespace ov {

namespace {
std::unique_ptr<Engine>& engineSlot() {
    static std::unique_ptr<Engine> e;
    return e;
}
}  // namespace

Engine& Engine::Get() {
    auto& e = engineSlot();
    if (!e) e.reset(new Engine());
    return *e;
}

void Engine::Reset() {
    auto& e = engineSlot();
    if (e) {
        e->routines_.Clear();
        e->stage_.DestroyAll();
        e->routines_.Clear();
    }
    e.reset(new Engine());
    SceneManager::ClearRequestLog();
}

Engine::Engine() {
    RegisterBuiltinComponents();
}

void Engine::SetDisplaySize(int w, int h) {
    canvas_.SetDisplaySize(w, h);
    Renderer* r = drawing_.renderer();
    if (r && (r->Width() != canvas_.width() || r->Height() != canvas_.height())) r->Resize(canvas_.width(), canvas_.height());
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!stage_.LoadNow(name)) return false;
    pointer_.ForgetDestroyedPress();
    drawing_.RequestDraw();
    return true;
}

void Engine::SetTimeScale(float scale) {
    clock_.timeScale = std::max(0.0f, scale);
}

Engine::HookId Engine::AddAfterClockHook(std::function<void()> hook) {
    static HookId lastId = 0;
    afterClockHooks_.emplace_back(++lastId, std::move(hook));
    return lastId;
}

void Engine::RemoveAfterClockHook(HookId id) {
    std::erase_if(afterClockHooks_, [id](const auto& h) { return h.first == id; });
}

void Engine::RunFrame(double realDt) {
    clock_.Advance(realDt);                                             // 1
    for (auto& [id, hook] : std::vector(afterClockHooks_)) hook();
    HandOver::RunPending();                                             // 2
    pointer_.Apply();                                                   // 3
    stage_.RunStarts();                                                 // 4
    if (pointer_.Dispatch()) drawing_.RequestDraw();                    // 5
    if (keys_.Dispatch()) drawing_.RequestDraw();
    stage_.RunUpdates();                                                // 6
    Overlays::UpdateAll(realDt);                                        // 7
    routines_.RunDue(false, clock_);                                    // 8
    drawing_.DrawFrame(routines_.AnyWaitsForEndOfFrame());              // 9
    routines_.RunDue(true, clock_);                                     // 10
    if (auto load = stage_.TakeDueLoad()) LoadSceneNow(*load);          // 11
    stage_.RemoveDestroyed();
}

// ---- the components' view ------------------------------------------------------------
namespace Time {
float deltaTime() { return Engine::Get().clock().deltaTime; }
float unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
double time() { return Engine::Get().clock().time; }
double realtimeSinceStartup() { return Engine::Get().clock().realtime; }
float timeScale() { return Engine::Get().clock().timeScale; }
void setTimeScale(float s) { Engine::Get().SetTimeScale(s); }
long long frameCount() { return Engine::Get().clock().frame; }
}  // namespace Time

namespace Input {
int touchCount() { return int(Engine::Get().input().touches.size()); }
Touch GetTouch(int i) {
    auto& t = Engine::Get().input().touches;
    if (i < 0 || i >= int(t.size())) {
        Log::Warning("Input::GetTouch: no touch at index " + std::to_string(i));
        return {};
    }
    return t[i];
}
bool GetMouseButtonDown(int b) { return b == 0 && Engine::Get().input().mouseDown; }
bool GetMouseButton(int b) { return b == 0 && Engine::Get().input().mouseHeld; }
bool GetMouseButtonUp(int b) { return b == 0 && Engine::Get().input().mouseUp; }
Vec2 mousePosition() { return Engine::Get().input().mouse; }
bool PointerDownThisFrame() { return Engine::Get().input().pointerDown; }
}  // namespace Input

namespace Screen {
int width() { return Engine::Get().displayWidth(); }
int height() { return Engine::Get().displayHeight(); }
}  // namespace Screen

}  // namespace ov
