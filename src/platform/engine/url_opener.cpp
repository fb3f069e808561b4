// Desktop link opener: starts the opener program with argv {program, url} through
// SpawnProgram (never a shell); the caller never waits for it.
#include "platform/engine/url_opener.h"

#include <mutex>

#include "platform/engine/log.h"
#include "platform/engine/program_spawn.h"

namespace ov {

namespace {

std::mutex programMutex;
std::string openerProgram = "xdg-open";

}  // namespace

void SetSystemOpenerProgram(const std::string& program) {
    std::lock_guard lock(programMutex);
    openerProgram = program;
}

bool OpenWithSystem(const std::string& url) {
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            Log::Warning("url opener: refused a link with a control character");
            return false;
        }
    }
    if (url.empty() || url.front() == '-') {
        Log::Warning("url opener: refused \"" + url + "\": a link must not be empty or start with '-'");
        return false;
    }
    std::string program;
    {
        std::lock_guard lock(programMutex);
        program = openerProgram;
    }

    std::string reason;
    if (SpawnProgram({program, url}, reason) == 0) {
        Log::Warning("url opener: cannot start " + program + " for " + url + ": " + reason);
        return false;
    }
    return true;
}

}  // namespace ov
