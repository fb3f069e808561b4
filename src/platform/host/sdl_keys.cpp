// SDL keys to engine keys.
#include "sdl_keys.h"

#include <SDL.h>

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

}  // namespace ov
