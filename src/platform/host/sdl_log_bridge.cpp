// SDL log output -> ov::Log.
#include "sdl_log_bridge.h"

#include <SDL.h>

#include <string>

#include "platform/engine/log.h"

namespace ov {

namespace {
void forward(void*, int, SDL_LogPriority priority, const char* message) {
    std::string text = message ? message : "";
    if (priority >= SDL_LOG_PRIORITY_WARN) Log::Warning(text);
    else Log::Info(text);
}
}  // namespace

void RouteSdlLogToEngineLog() {
    SDL_LogSetOutputFunction(forward, nullptr);
}

}  // namespace ov
