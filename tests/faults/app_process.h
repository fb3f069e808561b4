// The real ovelta binary as a child process, driven line by line through its
// standard input and output (the headless script driver flushes every answer),
// with a per-read time limit so a stuck child fails a test instead of hanging it.
// Used by the fault tests and by the process benchmarks (bench/process).
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ovtest {

struct ProcessOptions {
    std::optional<rlim_t> fileSizeLimit;   // RLIMIT_FSIZE of the child
    bool quietStderr = true;               // the child's standard error goes to /dev/null
};

class AppProcess {
public:
    AppProcess(const std::vector<std::string>& args, const ProcessOptions& options = {}) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("app_process.h: pipe: ") + std::strerror(errno));
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error(std::string("app_process.h: fork: ") + std::strerror(errno));
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            if (options.quietStderr) {
                const int null = open("/dev/null", O_WRONLY);
                if (null >= 0) dup2(null, 2);
            }
            // As a user's shell starts it: SIGXFSZ at its default (end the process),
            // so the app itself must turn a write past the limit into an error.
            signal(SIGXFSZ, SIG_DFL);
            if (options.fileSizeLimit) {
                const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
        signal(SIGPIPE, SIG_IGN);
    }
    ~AppProcess() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    pid_t pid() const { return pid_; }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(in_, text.data() + done, text.size() - done);
            if (n <= 0) throw std::runtime_error("app_process.h: Send: the app's input is closed (\"" + line + "\")");
            done += size_t(n);
        }
    }

    // The next line of the app's output; throws when none comes within the limit.
    std::string ReadLine(double seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            const size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw std::runtime_error("app_process.h: ReadLine: no answer in time");
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("app_process.h: ReadLine: the app closed its output");
            buffer_.append(chunk, size_t(n));
        }
    }

    std::string Ask(const std::string& line, double seconds = 20) {
        Send(line);
        return ReadLine(seconds);
    }

    void CloseInput() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }

    void Kill(int signal) { kill(pid_, signal); }

    // Waits for the exit (SIGKILL after the limit); the status as waitpid gives it.
    int Wait(rusage* usage = nullptr, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        for (;;) {
            rusage ru{};
            const pid_t done = wait4(pid_, &status, WNOHANG, &ru);
            if (done == pid_) {
                reaped_ = true;
                if (usage) *usage = ru;
                return status;
            }
            if (std::chrono::steady_clock::now() > deadline) kill(pid_, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool reaped_ = false;
    std::string buffer_;
};

// A fresh folder under the system's temporary folder, removed with its content.
// The app `binary` run headless on the driver's script from standard input, with
// `dataDir` as its data folder.
inline std::vector<std::string> HeadlessArgs(const std::string& binary, const std::string& dataDir) {
    return {binary, "--headless", "--script", "-", "--data-dir", dataDir};
}

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
                           "/ovelta-fault-XXXXXX";
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("app_process.h: mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        const std::string command = "chmod -R u+rwx '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'";
        if (std::system(command.c_str()) != 0) {}
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace ovtest
