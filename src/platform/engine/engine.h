// The engine: the clock, the display and the frame loop over its rooms: the
// loaded scenes and their lifecycle (scene_stage.h), pointer events
// (pointer_events.h), layout and the draw list (draw_list.h), the canvas mapping
// (canvas.h) and waiting routines (routine.h).
//
// One frame, in this order (RunFrame):
//   1. clock               time advances: real time by the host's dt, engine time
//                          by dt times the time scale; then the after-clock hooks
//                          run (platform layers with timed work of their own, the
//                          ad network, catch up, so what falls due by this time
//                          lands in this frame)
//   2. hand-over queue     actions queued from other threads (ads callbacks)
//   3. input               the host's queued pointer events become this frame's
//                          touches/mouse state
//   4. Start               behaviours woken and enabled but not yet started
//   5. UI events           the UI event system presses and clicks buttons
//                          (overlays see the pointer first), after Start so a
//                          fresh screen's components have started before a
//                          button reaches them; then the frame's keys
//                          (key_events.h) press buttons the same way
//   6. Update              every enabled behaviour on an active object
//   7. overlays            overlays advance their animations and timers (real time)
//   8. routines due        waiting routines whose wait is over
//   9. layout + draw       when a renderer is attached and drawing is wanted.
//                          A request (RequestDraw, a new scene, pointer input,
//                          a routine waiting for the end of the frame) always
//                          draws. A host that wants every frame (the desktop)
//                          gets a frame drawn only when its draw list differs
//                          from the last one drawn: the window keeps showing
//                          that picture, so an idle frame costs the layout and
//                          the list, not the fill of 2 M pixels. The host asks
//                          for a redraw when the window's content is lost
//                          (exposed, resized).
//  10. end-of-frame        routines waiting for the end of the frame
//  11. scene load          a pending load replaces the scenes; destroyed objects go
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "draw_list.h"
#include "graphics.h"
#include "input.h"
#include "key_events.h"
#include "overlay.h"
#include "pointer_events.h"
#include "routine.h"
#include "scene.h"
#include "scene_stage.h"
#include "time.h"

namespace ov {

class Button;

class Engine {
public:
    static Engine& Get();
    // Forgets every scene, routine, input and clock (tests and host start-up).
    static void Reset();

    void SetDisplaySize(int width, int height);
    int displayWidth() const { return canvas_.width(); }
    int displayHeight() const { return canvas_.height(); }
    void SetRenderer(Renderer* renderer) { drawing_.SetRenderer(renderer); }
    Renderer* renderer() const { return drawing_.renderer(); }
    // Headless hosts draw only when something needs the picture (a capture, a
    // screenshot); desktop hosts draw every frame.
    void SetDrawEveryFrame(bool every) { drawing_.SetDrawEveryFrame(every); }

    // Loads a scene by name right now (no frame runs); false with a log line when
    // the scene cannot be read.
    bool LoadSceneNow(const std::string& name);
    void RequestLoad(const std::string& name, bool background) { stage_.RequestLoad(name, background); }
    // Requested loads wait while `ready` is false (assets still arriving).
    void SetLoadsWaitFor(std::function<bool()> ready) { stage_.SetLoadsWaitFor(std::move(ready)); }
    std::string activeSceneName() const { return stage_.activeSceneName(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return stage_.scenes(); }
    Scene& survivorScene() { return stage_.survivors(); }
    // Every root of every loaded scene, survivors last.
    std::vector<GameObject*> roots() const { return stage_.roots(); }

    // Input from the host, applied at the next frame.
    void QueueMouse(bool down, float x, float y) { pointer_.QueueMouse(down, x, y); }
    void QueueMouseMove(float x, float y) { pointer_.QueueMouseMove(x, y); }
    void QueueTouch(TouchPhase phase, float x, float y, int fingerId = 0) { pointer_.QueueTouch(phase, x, y, fingerId); }
    void QueueScroll(float x, float y, float delta) { pointer_.QueueScroll(x, y, delta); }
    // Keys from the host, applied at the next frame; the app's key map.
    void QueueKey(KeyPress key) { keys_.Queue(key); }
    void SetKeyMap(KeyEvents::KeyMap map) { keys_.SetKeyMap(std::move(map)); }
    const KeyEvents& keys() const { return keys_; }
    // Input state of the current frame (read through ov::Input).
    const InputState& input() const { return pointer_.state(); }
    // The button under the pointer since it went down (UI event system).
    Button* pressedButton() const { return pointer_.pressedButton(); }

    void RunFrame(double realDt);
    void Pause(bool paused) { stage_.Pause(paused); }   // OnApplicationPause to every behaviour
    void Draw() { drawing_.Draw(); }                    // lays out and draws now (renderer required)
    DrawList BuildDrawList() { return drawing_.BuildDrawList(); }
    void DrawScreensOnly() { drawing_.DrawScreensOnly(); }   // for a picture of the screens (ReadFrame)
    bool WantsDraw() const { return drawing_.WantsDraw(); }
    // For hosts that wait while nothing changes: did the last frame draw, how
    // many frames were drawn, and how long until a waiting routine is due.
    bool LastFrameDrew() const { return drawing_.drewLastFrame(); }
    long long FramesDrawn() const { return drawing_.framesDrawn(); }
    double SecondsUntilNextRoutine() const { return routines_.SecondsUntilNextDue(clock_); }
    void RequestDraw() { drawing_.RequestDraw(); }

    // Canvas mapping of a scene: layout units -> display pixels.
    float CanvasScale(const Scene* scene) const { return canvas_.Scale(scene); }
    RectF PixelRect(const GameObject& object) const { return canvas_.PixelRect(object); }    // in pixels
    RectF LayoutRect(const GameObject& object) const { return canvas_.LayoutRect(object); }  // in layout units
    Scene* SceneOf(const GameObject& object) const { return object.scene(); }

    // Routines.
    void StartRoutine(Behaviour& owner, Routine routine) { routines_.Start(owner, std::move(routine)); }
    void StopRoutines(const Behaviour& owner) { routines_.Stop(owner); }
    size_t routineCount() const { return routines_.size(); }

    // Lifecycle hooks for behaviours that became active (SetActive, Instantiate).
    void WakeSubtree(GameObject& object) { stage_.WakeSubtree(object); }

    // Frame clock (read through ov::Time).
    const Clock& clock() const { return clock_; }
    void SetTimeScale(float scale);

    // Hooks that run right after the clock advanced (step 1), in the order they
    // were added. The id removes the hook again; ids are never reused, so a stale
    // one (from before a Reset) removes nothing.
    using HookId = int;
    HookId AddAfterClockHook(std::function<void()> hook);
    void RemoveAfterClockHook(HookId id);

private:
    Engine();

    Clock clock_;
    SceneStage stage_;
    Canvas canvas_{stage_};
    PointerEvents pointer_{stage_, canvas_};
    KeyEvents keys_{stage_, canvas_, pointer_};
    Drawing drawing_{stage_, canvas_, keys_};
    RoutineList routines_;   // after the scenes: dropped before them
    std::vector<std::pair<HookId, std::function<void()>>> afterClockHooks_;
};

}  // namespace ov
