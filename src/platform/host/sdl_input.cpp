// SDL pointer events to engine input.
#include "sdl_input.h"

#include <SDL.h>

#include "platform/engine/engine.h"

namespace ov {

bool QueueSdlPointerEvent(Engine& engine, SDL_Window* window, const SDL_Event& e) {
    switch (e.type) {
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
