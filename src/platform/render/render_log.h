// One warning line for the render backend: "render/<file>: <place>: <reason>".
// The backend can not use the engine's log (it does not link the engine core), so
// it writes through SDL's log, which goes to standard error.
#pragma once
#include <SDL.h>

#include <string>

namespace ov::render {

inline void LogWarning(const char* file, const char* place, const std::string& reason) {
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "render/%s: %s: %s", file, place, reason.c_str());
}

}  // namespace ov::render
