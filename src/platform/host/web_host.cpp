// The browser host's set-up, canvas sizing, frame loop and page events.
// The page calls the loop at every animation frame; once nothing has been drawn
// for a while, the loop sleeps (no animation frame is asked for) until input
// arrives (web_host.js wakes it), the page is shown again, a routine falls due,
// or kIdleWake has passed (so a clock label's next second shows), as the
// desktop host waits: a still screen costs a phone nothing.
#include "web_host.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "host_hooks.h"
#include "host_session.h"
#include "mixer_audio.h"
#include "platform/engine/application.h"
#include "platform/engine/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/store_warm_up.h"
#include "platform/render/render.h"
#include "sdl_input.h"
#include "window_shape.h"

namespace ov {

namespace {

constexpr const char* kCacheDir = "/tmp/ovelta";  // in memory only
constexpr int kFrameRing = 600;
constexpr double kStillBeforeIdle = 0.5, kIdleWake = 0.25;   // seconds, as on the desktop
// The first frame is drawn in slices of about this many milliseconds while the
// canvas is unseen (the page's loading screen shows), then shown whole.
constexpr double kFirstDrawSliceMs = 8;

struct WebState {
    std::vector<std::function<void()>> appSteps;   // the app's set-up, RunWeb's
    std::unique_ptr<StoreWarmUp> storeWarmUp;     // until the session opens the store
    std::unique_ptr<HostSession> session;   // for the page's life
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    double lastMs = 0;        // when the app's frame last ran
    double stillFor = 0;      // seconds of frames that drew nothing
    bool paused = false;
    bool sleeping = false;    // the main loop is paused until a wake
    bool firstFrameDrawn = false;
    bool laterIn = false;     // ovelta.pack's assets are in the file system
    bool sdlStarted = false;
    bool soundAsked = false;  // the page saw the first input (web_host.js)
    bool soundStarted = false;
    int cssW = 0, cssH = 0;
    double ratio = 0;
    int backingW = 1, backingH = 1;   // the canvas's pixels
    std::string lastHandedOnLink;   // the last link handed to the browser's handlers
};

WebState& State() {
    static WebState state;
    return state;
}

// The canvas's size in CSS pixels: the page's inner size, no wider than 3:4
// (a landscape window shows the portrait app with bars at the sides).
void PageCanvasSize(int& w, int& h) {
    w = std::max(60, EM_ASM_INT({ return document.documentElement.clientWidth || window.innerWidth; }));
    h = std::max(100, EM_ASM_INT({ return document.documentElement.clientHeight || window.innerHeight; }));
    w = PillarboxedWidth(w, h);
}

// Follows the page's size and pixel ratio: the canvas holds one pixel per device
// pixel, and the app's display is that many pixels, so the layout variant is the
// one a phone of this shape gets.
// The app's display: the canvas's backing size.
void SizeDisplay() {
    WebState& s = State();
    s.renderer->Resize(s.backingW, s.backingH);
    Engine& engine = Engine::Get();
    engine.SetDisplaySize(s.backingW, s.backingH);
    engine.RequestDraw();
}

// True when the size changed (a turn of the phone, a split screen, a zoom).
// Before the renderer is made only the page's side is set: a canvas resized
// once its drawing context exists costs a new drawing buffer.
bool FitCanvas() {
    WebState& s = State();
    int w, h;
    PageCanvasSize(w, h);
    double ratio = emscripten_get_device_pixel_ratio();
    if (w == s.cssW && h == s.cssH && ratio == s.ratio) return false;
    s.cssW = w;
    s.cssH = h;
    s.ratio = ratio;
    // SDL sizes the window at w x h; the canvas's CSS box and its backing are
    // then set here, both, from this viewport: after a turn SDL alone leaves the
    // box at its old size, and the picture would stretch and taps land elsewhere.
    int sdlW = 0, sdlH = 0;
    SDL_GetWindowSize(s.window, &sdlW, &sdlH);
    if (sdlW != w || sdlH != h) SDL_SetWindowSize(s.window, w, h);
    s.backingW = std::max(1, int(w * ratio + 0.5));
    s.backingH = std::max(1, int(h * ratio + 0.5));
    int backingW = 0, backingH = 0;
    emscripten_get_canvas_element_size("#canvas", &backingW, &backingH);
    if (backingW != s.backingW || backingH != s.backingH)
        emscripten_set_canvas_element_size("#canvas", s.backingW, s.backingH);
    emscripten_set_element_css_size("#canvas", w, h);
    if (s.renderer) SizeDisplay();
    Log::Info("web: canvas " + std::to_string(w) + "x" + std::to_string(h) + " CSS pixels, display " +
              std::to_string(s.backingW) + "x" + std::to_string(s.backingH));
    return true;
}

void SetPaused(bool paused) {
    WebState& s = State();
    if (paused == s.paused) return;
    s.paused = paused;
    if (!paused) s.lastMs = emscripten_get_now();   // the hidden time is no frame time
    Engine::Get().Pause(paused);
}

void WakeLoop(void*) {
    WebState& s = State();
    if (!s.sleeping) return;
    s.sleeping = false;
    emscripten_resume_main_loop();
}

// Hidden and shown pages pause and resume the app at once: a hidden page gets
// no animation frames, so the loop could not tell it.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    SetPaused(event->hidden != 0);
    if (!event->hidden) WakeLoop(nullptr);
    return EM_FALSE;
}

void StopOnQuit() {
    emscripten_cancel_main_loop();
    Log::Info("web: the app was closed on the screen " + Engine::Get().activeSceneName());
    EM_ASM({ if (Module.ovelta.closed) Module.ovelta.closed(); });
}

void Frame() {
    WebState& s = State();
    double now = emscripten_get_now();
    double sinceLast = std::max(0.0, (now - s.lastMs) / 1000.0);
    bool woken = FitCanvas();
    Engine& engine = Engine::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        woken = true;
        if (QueueSdlInputEvent(engine, s.window, e)) continue;
        if (e.type == SDL_WINDOWEVENT) engine.RequestDraw();
    }
    if (s.paused) return;
    double untilWake = std::min(kIdleWake, engine.SecondsUntilNextRoutine()) - sinceLast;
    if (s.stillFor >= kStillBeforeIdle && !woken && untilWake > 0) {
        // Idle: sleep until the next wake or input.
        s.sleeping = true;
        emscripten_pause_main_loop();
        emscripten_async_call(WakeLoop, nullptr, int(untilWake * 1000) + 1);
        return;
    }
    // Long enough for an idle wake; a longer stall does not jump the clocks.
    double dt = std::min(0.5, sinceLast);
    s.lastMs = now;
    if (!s.firstFrameDrawn) s.renderer->SetDrawCut([now] { return emscripten_get_now() - now < kFirstDrawSliceMs; });
    engine.RunFrame(dt);
    s.stillFor = engine.LastFrameDrew() ? 0 : s.stillFor + dt;
    if (engine.LastFrameDrew() && Hooks().afterDrawnFrame) Hooks().afterDrawnFrame();
    double spent = emscripten_get_now() - now;
    if (!s.firstFrameDrawn && s.renderer->LastDrawCut()) {
        engine.RequestDraw();   // the rest of the first frame at the next one
    } else if (!s.firstFrameDrawn) {
        s.firstFrameDrawn = true;
        s.renderer->SetDrawCut(nullptr);
        // The page shows the canvas in a task of its own: its restyle and
        // paint would lengthen this frame's.
        EM_ASM({
            Module.ovelta.stats.firstFrameMs = performance.now();
            Module.ovelta.loadLater();
            setTimeout(function () { if (Module.ovelta.started) Module.ovelta.started(); }, 0);
        });
    }
    EM_ASM({
        var ring = Module.ovelta.stats.frameMs;
        ring.push($0);
        if (ring.length > $1) ring.shift();
    }, spent, kFrameRing);
    if (Application::IsQuitting()) StopOnQuit();
}

// Links go to the page; a refused one (a blocked pop-up) is reported, and the
// app says so in a toast.
bool OpenInBrowser(const std::string& url) {
    if (!EM_ASM_INT({ return Module.ovelta.openUrl(UTF8ToString($0)) ? 1 : 0; }, url.c_str())) {
        Log::Warning("web: the browser did not open " + url);
        return false;
    }
    Log::Info("web: opened " + url);
    State().lastHandedOnLink = url;
    return true;
}

// The data folder web_host.js mounted and keeps in IndexedDB ("/data", or a
// published site's own name), and the bank it fetched for a published site
// ("" for the shipped bank).
std::string PageDataDir() {
    return emscripten_run_script_string("Module.ovelta.dataDir || '/data'");
}
std::string PageBankDir() {
    return emscripten_run_script_string("Module.ovelta.bankDir || ''");
}

// The start-up in steps, each a task of its own for the browser (the next one
// is queued when one ends), so the page answers between them: no single long
// task from the program's start to its first frame. A step answers whether it
// is done (else it runs again) and whether the app can go on (logged when not).
enum class StepResult { Done, Again, Stop };

StepResult RunAppStep() {
    WebState& s = State();
    if (s.appSteps.empty()) return StepResult::Done;
    auto step = std::move(s.appSteps.front());
    s.appSteps.erase(s.appSteps.begin());
    step();
    return s.appSteps.empty() ? StepResult::Done : StepResult::Again;
}

// The store's first calls on a scratch file in the in-memory cache folder (not
// the data folder: nothing of it reaches IndexedDB).
StepResult WarmUpStore() {
    WebState& s = State();
    if (!s.storeWarmUp) {
        std::error_code ec;
        std::filesystem::create_directories(kCacheDir, ec);   // a failure ends the warm-up at its first step
        s.storeWarmUp = std::make_unique<StoreWarmUp>(std::string(kCacheDir) + "/warm-up.sqlite");
    }
    if (s.storeWarmUp->Step()) return StepResult::Again;
    s.storeWarmUp.reset();
    return StepResult::Done;
}

StepResult StartSession() {
    // The log file stays in the in-memory cache folder: every write under the
    // data folder is a flush of it to IndexedDB.
    State().session = std::make_unique<HostSession>(HostSessionOptions{.platform = "web",
                                                                       .dataDir = PageDataDir(),
                                                                       .cacheDir = kCacheDir,
                                                                       .logDir = kCacheDir,
                                                                       .bankDir = PageBankDir(),
                                                                       .urlOpener = OpenInBrowser});
    return StepResult::Done;
}

// The sound device, once the page asked for it (the first input) and SDL runs.
void StartSoundIfAsked() {
    WebState& s = State();
    if (!s.soundAsked || !s.sdlStarted || s.soundStarted) return;
    s.soundStarted = true;
    InstallAudio(CreateMixerAudio());
}

StepResult StartSdl() {
    Engine::Get();   // made here: it registers the engine's own components
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("web: SDL cannot start (") + SDL_GetError() + ")");
        return StepResult::Stop;
    }
    State().sdlStarted = true;
    StartSoundIfAsked();
    return StepResult::Done;
}

StepResult StartWindow() {
    WebState& s = State();
    int w, h;
    PageCanvasSize(w, h);
    // SDL writes the window's title into the page's: keep the page's own (a
    // published bank's name).
    const std::string title = emscripten_run_script_string("document.title");
    s.window = SDL_CreateWindow(title.c_str(), 0, 0, w, h, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        Log::Warning(std::string("web: no canvas to draw on: ") + SDL_GetError());
        return StepResult::Stop;
    }
    FitCanvas();
    return StepResult::Done;
}

StepResult StartRenderer() {
    WebState& s = State();
    render::InstallSdlCodec();
    // A 2D renderer draws without a depth buffer: none is made for the canvas.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    s.renderer = render::CreateWindowRenderer(s.window);
    if (!s.renderer) return StepResult::Stop;
    Engine& engine = Engine::Get();
    engine.SetRenderer(s.renderer.get());
    engine.SetDrawEveryFrame(true);
    // The cover needs only what came with the program; every later screen waits
    // for the assets fetched after the first frame.
    engine.SetLoadsWaitFor([] { return State().laterIn; });
    SizeDisplay();
    return StepResult::Done;
}

StepResult StartApp() {
    if (Hooks().afterSetup) Hooks().afterSetup();
    return StepResult::Done;
}

StepResult StartCover() {
    if (!Engine::Get().LoadSceneNow("GirisScene")) Log::Warning("web: the start screen GirisScene could not be loaded");
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    State().lastMs = emscripten_get_now();
    return StepResult::Done;
}

constexpr StepResult (*kStartSteps[])() = {RunAppStep,  WarmUpStore, StartSession, StartSdl,
                                           StartWindow, StartRenderer, StartApp,   StartCover};

// The next start-up step; after the last, the app's frames on the page's
// animation frame (0 frames per second).
void StartStep(void*) {
    static size_t next = 0;
    const StepResult result = kStartSteps[next]();
    if (result == StepResult::Stop) return;
    if (result == StepResult::Done && ++next == std::size(kStartSteps)) {
        emscripten_set_main_loop(Frame, 0, 0);
        return;
    }
    emscripten_async_call(StartStep, nullptr, 0);
}

}  // namespace

// The page saw nothing take the last link it handed on (no mail program, no
// store app): a failed link, as a failed opener reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_link_unanswered() {
    const std::string url = State().lastHandedOnLink;
    Log::Warning("web: nothing took " + url);
    Application::ReportLinkFailed(url);
}

// Input reached the page (web_host.js): a sleeping loop runs at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_wake() {
    WakeLoop(nullptr);
}

// The first touch, click or key reached the page (web_host.js): the sound
// device opens now (or once SDL runs). Until then the silent device stands in;
// a browser would let nothing play before that input anyway.
extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_sound() {
    State().soundAsked = true;
    StartSoundIfAsked();
}

// The assets fetched after the first frame are unpacked (web_host.js): a scene
// load held for them runs at the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void ov_web_later_in() {
    State().laterIn = true;
    WakeLoop(nullptr);
}

void RunWeb(std::vector<std::function<void()>> appSteps) {
    State().appSteps = std::move(appSteps);
    emscripten_async_call(StartStep, nullptr, 0);
}

}  // namespace ov
