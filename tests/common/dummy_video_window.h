// A hidden window on SDL's dummy video driver, for tests that draw through the
// window renderer without a display: it brings the video subsystem up and down
// around the window, and reads back what the window shows.
#pragma once
#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/render/render.h"

namespace ov::test {

// A 32-bit surface's pixels as packed RGB rows.
inline RgbImage SurfacePixels(SDL_Surface* s) {
    RgbImage out;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(std::size_t(s->w) * s->h * 3);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = 0;
            std::memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
            Uint8* o = &out.pixels[(std::size_t(y) * s->w + x) * 3];
            SDL_GetRGB(px, s->format, &o[0], &o[1], &o[2]);
        }
    SDL_UnlockSurface(s);
    return out;
}

class DummyVideoWindow {
public:
    DummyVideoWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("SDL_InitSubSystem(video): ") + SDL_GetError();
            return;
        }
        videoUp_ = true;
        window_ = SDL_CreateWindow("test window", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (!window_) error_ = std::string("SDL_CreateWindow: ") + SDL_GetError();
    }
    ~DummyVideoWindow() {
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DummyVideoWindow(const DummyVideoWindow&) = delete;
    DummyVideoWindow& operator=(const DummyVideoWindow&) = delete;

    // The window, or nullptr when it could not be made (error() says why).
    SDL_Window* get() const { return window_; }
    const std::string& error() const { return error_; }

    // The window surface's pixels; an empty image (error() then says why) when
    // the window has no surface.
    RgbImage Shown() {
        SDL_Surface* s = window_ ? SDL_GetWindowSurface(window_) : nullptr;
        if (!s) error_ = std::string("SDL_GetWindowSurface: ") + SDL_GetError();
        return s ? SurfacePixels(s) : RgbImage{};
    }

private:
    SDL_Window* window_ = nullptr;
    bool videoUp_ = false;
    std::string error_;
};

}  // namespace ov::test
