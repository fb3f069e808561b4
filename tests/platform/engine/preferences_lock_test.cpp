// Three instances on one store while one of them is stopped in the middle of a
// write, holding the lock: an update that could not wait for it is computed
// again from what the file holds once it is free, so nobody's record is lost.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/preferences.h"
#include "prefs_fixture.h"

namespace ov {
namespace {

using PreferencesLockTest = PrefsFolderTest;

std::string Append(const std::optional<std::string>& stored, const std::string& piece) {
    return stored ? *stored + "*" + piece : piece;
}

std::set<std::string> Pieces(const std::string& value) {
    std::set<std::string> out;
    std::stringstream text(value);
    for (std::string piece; std::getline(text, piece, '*');) out.insert(piece);
    return out;
}

// Runs 'body' in a child process that exits 0 when it returns.
template <typename Body>
pid_t Child(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    return pid;
}

bool ExitedCleanly(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PreferencesLockTest, AnUpdateThatFindsTheLockHeldIsComputedAgainWhenItIsFree) {
    PreferencesStore mine(DbPath());
    mine.SetString("istatistik", "r0");

    // The stopped instance: inside its write transaction it stops itself.
    int inside[2];
    ASSERT_EQ(::pipe(inside), 0);
    const pid_t stopped = Child([&] {
        PreferencesStore store(DbPath());
        store.UpdateString("istatistik", [&](const auto& stored) {
            const char byte = 1;
            if (::write(inside[1], &byte, 1) != 1) ::_exit(2);
            ::raise(SIGSTOP);
            return Append(stored, "a");
        });
    });
    ASSERT_GT(stopped, 0);
    char byte;
    ASSERT_EQ(::read(inside[0], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(stopped, &status, WUNTRACED), stopped);
    ASSERT_TRUE(WIFSTOPPED(status));

    // This instance finishes twice while the lock is held: nothing waits for
    // long, both are kept, and reads show them already.
    EXPECT_EQ(mine.UpdateString("istatistik", [](const auto& stored) { return Append(stored, "b1"); }),
              PreferencesStore::Outcome::Pending);
    mine.UpdateString("istatistik", [](const auto& stored) { return Append(stored, "b2"); });
    EXPECT_TRUE(mine.HasPending());
    EXPECT_EQ(mine.GetString("istatistik"), "r0*b1*b2");
    mine.SavePending();   // the frame loop's try: still held
    EXPECT_TRUE(mine.HasPending());

    // The stopped one goes on and commits; a third instance appends after it.
    ::kill(stopped, SIGCONT);
    EXPECT_TRUE(ExitedCleanly(stopped));
    const pid_t third = Child([&] {
        PreferencesStore store(DbPath());
        store.UpdateString("istatistik", [](const auto& stored) { return Append(stored, "c1"); });
    });
    EXPECT_TRUE(ExitedCleanly(third));

    // The next change saves the kept ones, computed from what the file holds now.
    mine.SetInt("Unite", 3);
    EXPECT_FALSE(mine.HasPending());
    PreferencesStore reopened(DbPath());
    EXPECT_EQ(Pieces(reopened.GetString("istatistik")), (std::set<std::string>{"r0", "a", "c1", "b1", "b2"}));
    EXPECT_EQ(reopened.GetInt("Unite"), 3);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);   // the lock, once; not once per change
    EXPECT_NE(warnings[0].find("held by another instance"), std::string::npos) << warnings[0];
}

// Several keys changed by one edit are saved together: a reader never sees one
// without the other, and a kept edit saves both.
TEST_F(PreferencesLockTest, AnEditOfSeveralKeysIsOneCommit) {
    PreferencesStore mine(DbPath());
    PreferencesStore other(DbPath());
    auto finish = [](PreferencesStore::Transaction& tx) {
        const int n = tx.GetInt("count") + 1;
        tx.SetInt("count", n);
        tx.SetString("line", tx.GetString("line") + std::to_string(n));
        tx.DeleteKey("stale");
    };
    mine.SetInt("stale", 1);
    EXPECT_EQ(mine.Transact(finish), PreferencesStore::Outcome::Saved);
    EXPECT_EQ(other.Transact(finish), PreferencesStore::Outcome::Saved);
    EXPECT_EQ(mine.GetInt("count"), 2);
    EXPECT_EQ(mine.GetString("line"), "12");
    EXPECT_FALSE(mine.HasKey("stale"));
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace ov
