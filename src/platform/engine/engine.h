// The engine: the loaded scenes, the clock, input, the display and the frame loop.
//
// One frame, in this order (RunFrame):
//   1. hand-over queue     actions queued from other threads (ads callbacks)
//   2. input               the host's queued pointer events become this frame's
//                          touches/mouse state
//   3. Start               behaviours woken and enabled but not yet started; then
//                          the UI event system presses and clicks buttons
//                          (overlays see the pointer first), so a fresh screen's
//                          components have started before a button reaches them
//   4. Update              every enabled behaviour on an active object
//   5. routines due        waiting routines whose wait is over
//   6. layout + draw       when a renderer is attached and drawing is wanted.
//                          A request (RequestDraw, a new scene, pointer input,
//                          a routine waiting for the end of the frame) always
//                          draws. A host that wants every frame (the desktop)
//                          gets a frame drawn only when its draw list differs
//                          from the last one drawn: the window keeps showing
//                          that picture, so an idle frame costs the layout and
//                          the list, not the fill of 2 M pixels. The host asks
//                          for a redraw when the window's content is lost
//                          (exposed, resized).
//   7. end-of-frame        routines waiting for the end of the frame
//   8. scene load          a pending load replaces the scenes; destroyed objects go
// Time advances at the start of the frame: real time by the host's dt, engine
// time by dt times the time scale.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics.h"
#include "input.h"
#include "overlay.h"
#include "scene.h"

namespace ov {

class Engine {
public:
    static Engine& Get();
    // Forgets every scene, routine, input and clock (tests and host start-up).
    static void Reset();

    void SetDisplaySize(int width, int height);
    int displayWidth() const { return width_; }
    int displayHeight() const { return height_; }
    void SetRenderer(Renderer* renderer) {
        renderer_ = renderer;
        lastDrawn_.reset();
    }
    Renderer* renderer() const { return renderer_; }
    // Headless hosts draw only when something needs the picture (a capture, a
    // screenshot); desktop hosts draw every frame.
    void SetDrawEveryFrame(bool every) {
        drawEveryFrame_ = every;
        lastDrawn_.reset();
    }

    // Loads a scene by name right now (no frame runs); false with a log line when
    // the scene cannot be read.
    bool LoadSceneNow(const std::string& name);
    void RequestLoad(const std::string& name, bool background);
    std::string activeSceneName() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene& survivorScene() { return *survivors_; }
    // Every root of every loaded scene, survivors last.
    std::vector<GameObject*> roots() const;

    // Input from the host, applied at the next frame.
    void QueueMouse(bool down, float x, float y);
    void QueueMouseMove(float x, float y);
    void QueueTouch(TouchPhase phase, float x, float y, int fingerId = 0);
    void QueueScroll(float x, float y, float delta);

    void RunFrame(double realDt);
    void Pause(bool paused);          // OnApplicationPause to every behaviour
    void Draw();                       // lays out and draws now (renderer required)
    DrawList BuildDrawList();
    bool WantsDraw() const;

    // Canvas mapping of a scene: layout units -> display pixels.
    float CanvasScale(const Scene* scene) const;
    RectF PixelRect(const GameObject& object) const;   // on-screen rectangle in pixels
    RectF LayoutRect(const GameObject& object) const;  // rectangle in layout units
    Scene* SceneOf(const GameObject& object) const;

    // Routines.
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);
    size_t routineCount() const { return routines_.size(); }

    // Lifecycle hooks for behaviours that became active (SetActive, Instantiate).
    void WakeSubtree(GameObject& object);

    // Frame clock (read through ov::Time).
    struct Clock {
        double time = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        long long frame = 0;
    } clock;

    // Input state of the current frame (read through ov::Input).
    struct InputState {
        std::vector<Touch> touches;
        bool mouseDown = false, mouseHeld = false, mouseUp = false;
        Vec2 mouse;
        bool pointerDown = false;
    } input;

    // Runs right after the clock advanced, before the hand-over queue: platform
    // layers with their own timed work (the ad network) catch up here, so what
    // falls due at this time lands in this frame.
    std::function<void()> afterClockAdvance;

    // The button under the pointer since it went down (UI event system).
    Ref<Button> pressedButton;

private:
    Engine();
    struct PendingEvent {
        enum Kind { MouseDown, MouseUp, MouseMove, TouchEv, Scroll } kind;
        float x, y, delta;
        TouchPhase phase;
        int finger;
    };
    struct RoutineEntry {
        std::weak_ptr<Component> owner;
        Routine routine;
    };
    void applyInput();
    void dispatchUiEvents();
    struct UiEvent {
        PointerPhase phase;
        float x, y, scroll;
    };
    std::vector<UiEvent> uiEvents_;
    void uiPointer(PointerPhase phase, float x, float y);
    void uiScroll(float x, float y, float delta);
    Button* hitButton(float x, float y, GameObject** topHit) const;
    void runStarts();
    void runUpdates();
    void runRoutines(bool endOfFrame);
    void performPendingLoad();
    void replaceScenes(std::unique_ptr<Scene> scene);
    void collectBehaviours(std::vector<std::shared_ptr<Behaviour>>& out) const;
    void layoutAll();
    void drawList(DrawList list);   // draws it and, for every-frame hosts, keeps it

    int width_ = 1080, height_ = 1920;
    Renderer* renderer_ = nullptr;
    bool drawEveryFrame_ = false;
    bool drawRequested_ = false;
    struct LastDrawn {
        DrawList list;
        int width = 0, height = 0;
    };
    std::unique_ptr<LastDrawn> lastDrawn_;   // every-frame hosts: what the target shows
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    std::vector<PendingEvent> pending_;
    std::vector<RoutineEntry> routines_;
    std::string pendingLoad_;
    int pendingLoadFrames_ = -1;   // frames until the pending load runs (0: this frame's end)

    friend struct EngineAccess;
public:
    void RequestDraw() { drawRequested_ = true; }
};

}  // namespace ov
