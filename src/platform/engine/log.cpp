// The engine log: each line goes to stderr (unless echo is off), to the open log
// file (flushed per line, so a crash keeps what was logged) and to an in-memory
// record that tests and the headless host drain with TakeRecorded. The record keeps
// the newest lines only, so a host that never drains it does not grow without end.
#include "platform/engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace ov {

namespace {

constexpr size_t kMaxRecorded = 10000;

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    std::deque<LogLine> recorded;
};

LogState& SharedLog() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Info ? "info: " : "warning: ";
    auto& s = SharedLog();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
    if (s.recorded.size() >= kMaxRecorded) s.recorded.pop_front();
    s.recorded.push_back(LogLine{level, std::string(text)});
}

}  // namespace

namespace Log {

void Info(std::string_view text) { Write(LogLevel::Info, text); }

void Warning(std::string_view text) { Write(LogLevel::Warning, text); }

bool OpenFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        const std::string reason = std::strerror(errno);
        Warning("log: cannot open log file " + path + ": " + reason);
        return false;
    }
    auto& s = SharedLog();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = file;
    return true;
}

void CloseFile() {
    auto& s = SharedLog();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void SetEcho(bool toStderr) {
    auto& s = SharedLog();
    std::lock_guard lock(s.mutex);
    s.echo = toStderr;
}

std::vector<LogLine> TakeRecorded() {
    auto& s = SharedLog();
    std::lock_guard lock(s.mutex);
    std::vector<LogLine> lines(std::make_move_iterator(s.recorded.begin()),
                               std::make_move_iterator(s.recorded.end()));
    s.recorded.clear();
    return lines;
}

}  // namespace Log

}  // namespace ov
