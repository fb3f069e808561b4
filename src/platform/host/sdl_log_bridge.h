// Routes SDL's own log (the render backend reports through it, since it may not
// link the engine) into the engine log, so every warning reaches the log file,
// while a route lives; its end gives SDL back the output it had.
#pragma once
#include <SDL.h>

namespace ov {

class SdlLogRoute {
public:
    SdlLogRoute();
    ~SdlLogRoute();
    SdlLogRoute(const SdlLogRoute&) = delete;
    SdlLogRoute& operator=(const SdlLogRoute&) = delete;

private:
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

}  // namespace ov
