// The engine log: prefixes, the log file, and the drained in-memory record.
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace ov {
namespace {

TEST(Log, LinesReachTheFileAndTheRecordOnce) {
    const auto path = std::filesystem::temp_directory_path() / ("ov-log-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    Log::SetEcho(false);
    Log::TakeRecorded();
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Info("bank loaded: 12 questions");
    Log::Warning("sprite missing: Pictures/x");
    Log::CloseFile();
    Log::Info("after close");

    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "info: bank loaded: 12 questions\nwarning: sprite missing: Pictures/x\n");
    const auto lines = Log::TakeRecorded();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "sprite missing: Pictures/x");
    EXPECT_TRUE(Log::TakeRecorded().empty());
    std::filesystem::remove(path);

    EXPECT_FALSE(Log::OpenFile("/nonexistent-folder-ovelta/log.txt"));
    const auto failure = Log::TakeRecorded();
    ASSERT_EQ(failure.size(), 1u);
    EXPECT_NE(failure[0].text.find("/nonexistent-folder-ovelta/log.txt"), std::string::npos);
    Log::SetEcho(true);
}

TEST(Log, ConcurrentWritersLoseNoLine) {
    Log::SetEcho(false);
    Log::TakeRecorded();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Log::Info("line");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(Log::TakeRecorded().size(), 2000u);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace ov
