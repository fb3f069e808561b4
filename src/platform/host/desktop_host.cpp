// The desktop host's window, event loop and platform wiring.
#include "desktop_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "desktop_window.h"
#include "host_hooks.h"
#include "host_session.h"
#include "mixer_audio.h"
#include "platform/engine/application.h"
#include "platform/engine/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/url_opener.h"
#include "platform/render/render.h"
#include "sdl_input.h"

namespace ov {

std::string DefaultDesktopDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) return std::string(xdg) + "/ovelta";
    return std::string(home ? home : ".") + "/.local/share/ovelta";
}

int RunDesktop(const DesktopOptions& options) {
    HostSession session({.platform = "desktop",
                         .dataDir = options.dataDir.empty() ? DefaultDesktopDataDir() : options.dataDir,
                         .bankDir = options.bankDir,
                         .urlOpener = [](const std::string& url) { return OpenWithSystem(url); }});
    const std::string& dataDir = session.dataDir();
    // The window system reads the title (UTF-8) through the C library's
    // character type: without a UTF-8 one it is sent as Latin-1 ("Ovelta â").
    // Only the character type: numbers keep the "C" form the app reads and writes.
    UseUtf8CharacterType();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("desktop: no window system (") + SDL_GetError() + "); try --headless");
        return 2;
    }

    const std::string placementFile = dataDir + "/window.json";
    const WindowPlacement placement = InitialPlacement(options.size, placementFile);
    SDL_Window* window = CreateAppWindow(placement);
    if (!window) {
        SDL_Quit();
        return 2;
    }
    render::InstallSdlCodec();
    auto renderer = render::CreateWindowRenderer(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    int winW, winH;
    SDL_GetWindowSize(window, &winW, &winH);
    auto display = options.size ? DisplayForExplicitSize(options.size->first, options.size->second)
                                : DisplayForWindow(winW, winH);
    Engine& engine = Engine::Get();
    engine.SetRenderer(renderer.get());
    renderer->Resize(display.first, display.second);
    engine.SetDisplaySize(display.first, display.second);
    engine.SetDrawEveryFrame(true);
    if (Hooks().afterSetup) Hooks().afterSetup();
    if (!engine.LoadSceneNow(options.startScene)) {
        Log::Warning("desktop: the start screen " + options.startScene + " could not be loaded");
    }
    // The first frame is drawn before the window is shown (no blank window);
    // the sound device opens once the shown window has been drawn again, so
    // its probing (100 ms where no sound card answers) never delays a frame.
    engine.RunFrame(0);
    SDL_ShowWindow(window);
    if (placement.maximized) SDL_MaximizeWindow(window);
    bool exposed = false, audioOpen = false, onScreen = false;
    constexpr double kFrame = 1.0 / 60, kStillBeforeIdle = 0.5, kIdleWake = 0.25;
    double stillFor = 0;
    long long framesRun = 0;
    OnScreenFit fit;

    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    bool running = true, paused = false;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                if (!e.key.repeat) ToggleFullScreen(window);
                continue;
            }
            if (QueueSdlInputEvent(engine, window, e)) continue;
            switch (e.type) {
                case SDL_QUIT: Application::RequestClose(); break;   // may ask first
                case SDL_DROPFILE:
                    if (e.drop.file && Hooks().fileDropped) Hooks().fileDropped(e.drop.file);
                    SDL_free(e.drop.file);
                    engine.RequestDraw();
                    break;
                case SDL_WINDOWEVENT:
                    // The engine draws a frame only when its picture changed; a
                    // window event may have lost what the window showed.
                    engine.RequestDraw();
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !options.size) {
                        auto d = DisplayForWindow(e.window.data1, e.window.data2);
                        renderer->Resize(d.first, d.second);
                        engine.SetDisplaySize(d.first, d.second);
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused) {
                        paused = true;
                        engine.Pause(true);
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && paused) {
                        paused = false;
                        engine.Pause(false);
                    }
                    break;
                default: break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // Long enough for an idle wait; a longer stall (a debugger, a dragged
        // window) does not jump the clocks.
        double dt = std::min(0.5, double(now - last) / freq);
        last = now;
        elapsed += dt;
        engine.RunFrame(dt);
        ++framesRun;
        // The frame is known some frames after the window maps (never
        // without a window manager): then the whole window goes on screen.
        if (!onScreen && elapsed < 3) onScreen = fit.Step(window, elapsed);
        if (!audioOpen && (exposed || elapsed > 0.5)) {
            InstallAudio(CreateMixerAudio());
            audioOpen = true;
        }
        if (Application::IsQuitting()) running = false;
        if (options.quitAfter > 0 && elapsed >= options.quitAfter) running = false;
        if (!running) break;
        // Idle costs nothing: once nothing has been drawn for a while, wait for
        // the next input event or the next due time (a routine, the quit time),
        // waking at least kIdleWake to let Update-driven changes (a clock label,
        // an ad loading) show; otherwise pace frames at 60 per second.
        stillFor = engine.LastFrameDrew() ? 0 : stillFor + dt;
        double wait = kFrame - double(SDL_GetPerformanceCounter() - now) / freq;
        if (stillFor >= kStillBeforeIdle) {
            wait = std::min(kIdleWake, engine.SecondsUntilNextRoutine());
            if (options.quitAfter > 0) wait = std::min(wait, options.quitAfter - elapsed);
        }
        if (wait > 0.001) {
            if (SDL_WaitEventTimeout(nullptr, int(wait * 1000 + 0.5))) stillFor = 0;
        }
    }
    Log::Info("desktop: " + std::to_string(framesRun) + " frames run, " + std::to_string(engine.FramesDrawn()) +
              " drawn in " + std::to_string(int(elapsed)) + " s");
    Log::Info("desktop: closed on the screen " + engine.activeSceneName());
    SavePlacement(window, placementFile);
    if (!options.screenshotAtExit.empty()) {
        RgbImage img = renderer->ReadFrame();
        std::vector<uint8_t> png;
        if (Codec() && Codec()->EncodePng(img, png)) {
            std::ofstream out(options.screenshotAtExit, std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
    }
    if (Hooks().beforeTeardown) Hooks().beforeTeardown();
    engine.SetRenderer(nullptr);
    Engine::Reset();
    renderer.reset();
    InstallAudio(nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace ov
