// SDL log output -> ov::Log.
#include "sdl_log_bridge.h"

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

SdlLogRoute::SdlLogRoute() {
    SDL_LogGetOutputFunction(&previous_, &previousData_);
    SDL_LogSetOutputFunction(forward, nullptr);
}

SdlLogRoute::~SdlLogRoute() {
    SDL_LogSetOutputFunction(previous_, previousData_);
}

}  // namespace ov
