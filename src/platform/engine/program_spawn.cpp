// posix_spawnp of a program with standard input from /dev/null, a clean
// signal mask, default signal actions and its own process group (so a Ctrl-C
// aimed at the app does not end the app it started). A detached thread waits for
// the child so no zombie is left, and records how it ended.
#include "platform/engine/program_spawn.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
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

struct Exits {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<pid_t, int> status;
};

Exits& ExitRecord() {
    static Exits* exits = new Exits;   // outlives main(): reapers may still report
    return *exits;
}

void Reap(pid_t pid, std::string program) {
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    int code = -1;   // unknown: someone else reaped it (e.g. SIGCHLD ignored)
    if (r == pid) code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (code != 0) {
        Log::Warning(program + " (pid " + std::to_string(pid) + ") ended with status " +
                     std::to_string(code));
    }
    auto& e = ExitRecord();
    {
        std::lock_guard lock(e.mutex);
        e.status[pid] = code;
    }
    e.changed.notify_all();
}

}  // namespace

pid_t SpawnProgram(const std::vector<std::string>& argv, std::string& reason, int outputFd) {
    if (argv.empty() || argv.front().empty()) {
        reason = "the program is empty";
        return 0;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    posix_spawnattr_init(&attr);
    sigset_t noSignals, defaultSignals;
    sigemptyset(&noSignals);
    sigemptyset(&defaultSignals);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaultSignals, sig);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &defaultSignals);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args.front().c_str(), &actions, &attr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        reason = std::strerror(rc);
        return 0;
    }
    std::thread(Reap, pid, args.front()).detach();
    return pid;
}

std::optional<int> WaitForProgramExit(pid_t pid, std::chrono::milliseconds timeout) {
    auto& e = ExitRecord();
    std::unique_lock lock(e.mutex);
    if (!e.changed.wait_for(lock, timeout, [&] { return e.status.count(pid) > 0; })) return std::nullopt;
    return e.status[pid];
}

}  // namespace ov
