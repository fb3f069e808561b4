// Starts a program from an argv array with posix_spawnp, never through a shell:
// the link opener and the Android bridge's desktop programs both start theirs
// here. A background thread reaps the child, logs a failing exit and keeps the
// status for WaitForProgramExit.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ov {

// The child's pid, or 0 with reason set when the program cannot be started
// (missing, not executable, or an empty argv). With `outputFd`, the child's
// standard output is that descriptor (a pipe's write end the caller reads).
pid_t SpawnProgram(const std::vector<std::string>& argv, std::string& reason, int outputFd = -1);

// The exit status of a program started by SpawnProgram (128 + signal when a
// signal ended it), or nullopt when it has not ended within timeout.
std::optional<int> WaitForProgramExit(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace ov
