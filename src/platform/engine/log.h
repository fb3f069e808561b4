// The engine log: information and warning lines to stderr, to a log file in the
// data folder (when one is opened) and to an in-memory record the headless host
// reads for tests. Thread-safe.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ov {

enum class LogLevel { Info, Warning };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
    void Info(std::string_view text);
    void Warning(std::string_view text);
    // Opens (appends to) a log file; lines written before stay only in memory/stderr.
    // Returns false and logs a warning when the file cannot be opened.
    bool OpenFile(const std::string& path);
    void CloseFile();
    void SetEcho(bool toStderr);                 // default true
    std::vector<LogLine> TakeRecorded();          // lines since the previous call
}

}  // namespace ov
