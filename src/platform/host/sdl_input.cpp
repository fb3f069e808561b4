// SDL pointer and key events to engine input.
#include "sdl_input.h"

#include <SDL.h>

#include "platform/engine/engine.h"

namespace ov {

std::optional<KeyPress> KeyFromSdl(const SDL_Keysym& sym) {
    const bool shift = sym.mod & KMOD_SHIFT;
    auto press = [shift](Key k) { return std::optional<KeyPress>(KeyPress{k, shift}); };
    switch (sym.sym) {
        case SDLK_1: case SDLK_KP_1: return press(Key::Digit1);
        case SDLK_2: case SDLK_KP_2: return press(Key::Digit2);
        case SDLK_3: case SDLK_KP_3: return press(Key::Digit3);
        case SDLK_4: case SDLK_KP_4: return press(Key::Digit4);
        case SDLK_5: case SDLK_KP_5: return press(Key::Digit5);
        case SDLK_a: return press(Key::A);
        case SDLK_b: return press(Key::B);
        case SDLK_c: return press(Key::C);
        case SDLK_d: return press(Key::D);
        case SDLK_e: return press(Key::E);
        case SDLK_s: return press(Key::S);
        case SDLK_r: return press(Key::R);
        case SDLK_LEFT: return press(Key::Left);
        case SDLK_RIGHT: return press(Key::Right);
        case SDLK_UP: return press(Key::Up);
        case SDLK_DOWN: return press(Key::Down);
        case SDLK_PAGEUP: return press(Key::PageUp);
        case SDLK_PAGEDOWN: return press(Key::PageDown);
        case SDLK_HOME: return press(Key::Home);
        case SDLK_END: return press(Key::End);
        case SDLK_RETURN: case SDLK_KP_ENTER: return press(Key::Enter);
        case SDLK_ESCAPE: return press(Key::Escape);
        case SDLK_TAB: return press(Key::Tab);
        case SDLK_SPACE: return press(Key::Space);
        default: return std::nullopt;
    }
}

bool QueueSdlInputEvent(Engine& engine, SDL_Window* window, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (auto key = KeyFromSdl(e.key.keysym)) {
                engine.QueueKey(*key);
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                engine.QueueMouse(e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x), float(e.button.y));
            return true;
        case SDL_MOUSEMOTION: engine.QueueMouseMove(float(e.motion.x), float(e.motion.y)); return true;
        case SDL_MOUSEWHEEL: {
            int mx, my;
            SDL_GetMouseState(&mx, &my);
            float lx = mx, ly = my;
            SDL_Renderer* sdlr = SDL_GetRenderer(window);
            if (sdlr) SDL_RenderWindowToLogical(sdlr, mx, my, &lx, &ly);
            engine.QueueScroll(lx, ly, -e.wheel.preciseY * 120.0f);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                            : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                     : TouchPhase::Moved;
            engine.QueueTouch(ph, e.tfinger.x * engine.displayWidth(), e.tfinger.y * engine.displayHeight(),
                              int(e.tfinger.fingerId & 0xffff));
            return true;
        }
        default: return false;
    }
}

}  // namespace ov
