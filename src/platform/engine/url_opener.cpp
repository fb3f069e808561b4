// Desktop link opener: starts the opener program with argv {program, url} through
// SpawnProgram (never a shell); the caller never waits for it. A watcher thread
// reports the link as failed when the opener ends in failure within a while
// (xdg-open ends non-zero when no program takes the link); an opener still
// running after that (a browser it waits for) counts as having opened it.
#include "platform/engine/url_opener.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/engine/application.h"

#include "platform/engine/log.h"
#include "platform/engine/program_spawn.h"

namespace ov {

namespace {

std::mutex programMutex;
std::string openerProgram = "xdg-open";
constexpr std::chrono::seconds kOpenerVerdictWait{20};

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
    const pid_t pid = SpawnProgram({program, url}, reason);
    if (pid == 0) {
        Log::Warning("url opener: cannot start " + program + " for " + url + ": " + reason);
        return false;
    }
    std::thread([pid, url] {
        std::optional<int> status = WaitForProgramExit(pid, kOpenerVerdictWait);
        if (status && *status != 0) Application::ReportLinkFailed(url);
    }).detach();
    return true;
}

}  // namespace ov
