// A process killed with SIGKILL in the middle of a burst of preference writes
// leaves a readable store that holds every write that had returned.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/preferences.h"

using namespace ov;

TEST(PreferencesKill, EveryReturnedWriteSurvivesSigkill) {
    std::string dir = std::filesystem::temp_directory_path() / ("ovelta-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = dir + "/prefs.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PreferencesStore store(path);
        std::string big(4096, 'x');
        for (int i = 0;; ++i) {
            store.SetInt("k" + std::to_string(i), i);
            store.SetString("istatistik", big + std::to_string(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);   // acknowledged after both returned
        }
    }
    close(fds[1]);
    int last = -1, got = 0;
    while (got < 200 && read(fds[0], &last, sizeof last) == sizeof last) ++got;
    kill(child, SIGKILL);
    // Writes acknowledged while the kill was under way still count.
    int more;
    while (read(fds[0], &more, sizeof more) == sizeof more) last = more;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 199);

    PreferencesStore reopened(path);
    for (int i = 0; i <= last; ++i) ASSERT_EQ(reopened.GetInt("k" + std::to_string(i), -1), i) << "key k" << i;
    std::string stat = reopened.GetString("istatistik");
    ASSERT_GE(stat.size(), 4096u);
    int stored = std::stoi(stat.substr(4096));
    EXPECT_GE(stored, last);   // the newest acknowledged value or one written after it
    std::filesystem::remove_all(dir);
}
