// Desktop link opener: posix_spawnp of the opener program with argv {program, url},
// standard input from /dev/null, a clean signal mask and default signal actions.
// A detached thread waits for the child so no zombie is left and the caller never
// blocks; if the host ignores SIGCHLD the kernel reaps it and the wait just ends.
#include "platform/engine/url_opener.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/log.h"

extern char** environ;

namespace ov {

namespace {

std::mutex programMutex;
std::string openerProgram = "xdg-open";

void Reap(pid_t pid, std::string program, std::string url) {
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    if (r == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        const std::string how = WIFEXITED(status)
                                    ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                    : "ended by signal " + std::to_string(WTERMSIG(status));
        Log::Warning("url opener: " + program + " " + how + " for " + url);
    }
}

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

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attr);
    sigset_t noSignals, defaultSignals;
    sigemptyset(&noSignals);
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    sigaddset(&defaultSignals, SIGCHLD);
    sigaddset(&defaultSignals, SIGINT);
    sigaddset(&defaultSignals, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &defaultSignals);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string arg0 = program;
    std::string arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        Log::Warning("url opener: cannot start " + program + " for " + url + ": " + std::strerror(rc));
        return false;
    }
    std::thread(Reap, pid, program, url).detach();
    return true;
}

}  // namespace ov
