// The store's files before SQLite reads them: links, FIFOs and devices in place
// of the store or a companion, a schema other than the prefs table, a log with a
// damaged frame; and moving a damaged store aside with a kill at any moment.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/preferences.h"
#include "prefs_fixture.h"

namespace ov {
namespace {

namespace fs = std::filesystem;
using PreferencesFilesTest = PrefsFolderTest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs 'body' in a child with an alarm and a memory cap, so a store that hangs
// or grows the app fails the test instead of the machine. True when it exited 0.
bool RunsToEnd(const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        // (The address sanitizer reserves far more address space than this; there the alarm alone bounds it.)
        if (!kAddressSanitizer) {
            rlimit memory{size_t(1) << 30, size_t(1) << 30};
            ::setrlimit(RLIMIT_AS, &memory);
        }
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct OddStore {
    const char* name;
    std::function<void(const std::string& path, const fs::path& outside)> make;
};

// Each odd store is refused before SQLite opens it: logged as damaged, moved
// aside as it is (a link stays a link), nothing created or read outside the
// data folder, and a fresh store that keeps what is set.
TEST_F(PreferencesFilesTest, OnlyARegularFileWithTheAppsTableIsOpened) {
    const OddStore cases[] = {
        {"link to /dev/zero", [](const std::string& p, const fs::path&) { fs::create_symlink("/dev/zero", p); }},
        {"link to a store outside",
         [](const std::string& p, const fs::path& out) {
             RawSql((out / "elsewhere.db").string(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival "
                                                    "INTEGER, sval TEXT, fval REAL)");
             fs::create_symlink(out / "elsewhere.db", p);
         }},
        {"dangling link", [](const std::string& p, const fs::path& out) { fs::create_symlink(out / "new.db", p); }},
        {"hard link", [](const std::string& p, const fs::path& out) {
             std::ofstream(out / "shared.db") << "";
             fs::create_hard_link(out / "shared.db", p);
         }},
        {"FIFO", [](const std::string& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const std::string& p, const fs::path&) { fs::create_directory(p); }},
        {"log a FIFO",
         [](const std::string& p, const fs::path&) {
             RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL)");
             ASSERT_EQ(::mkfifo((p + "-wal").c_str(), 0600), 0);
         }},
        {"journal a link out",
         [](const std::string& p, const fs::path& out) {
             RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL)");
             fs::create_symlink(out / "j", p + "-journal");
         }},
        {"recursive view",
         [](const std::string& p, const fs::path&) {
             RawSql(p, "CREATE VIEW prefs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                       "SELECT 'k' || x AS key, 'str' AS kind, 0 AS ival, printf('%.1000c', 'x') AS sval, 0.0 AS fval "
                       "FROM c");
         }},
        {"looping trigger",
         [](const std::string& p, const fs::path&) {
             RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL);"
                       "CREATE TABLE spill(x);"
                       "CREATE TRIGGER grow AFTER INSERT ON prefs BEGIN INSERT INTO spill WITH RECURSIVE "
                       "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c; END;");
         }},
        {"another table", [](const std::string& p, const fs::path&) {
             RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL);"
                       "CREATE TABLE extra(x)");
         }},
    };
    for (const OddStore& odd : cases) {
        SCOPED_TRACE(odd.name);
        const fs::path folder = dir_ / "data";
        const fs::path outside = dir_ / "outside";
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(folder);
        fs::create_directories(outside);
        const std::string path = (folder / "prefs.sqlite").string();
        odd.make(path, outside);
        const bool zeroJournalBefore = fs::exists("/dev/zero-journal");
        std::set<std::string> outsideBefore;
        for (auto& e : fs::directory_iterator(outside)) outsideBefore.insert(e.path().filename().string());

        EXPECT_TRUE(RunsToEnd([&] {
            std::vector<std::string> warnings;
            {
                PreferencesStore store(path);
                warnings = Warnings();
                store.SetInt("Unite", 4);
                store.SetString("istatistik", "x");
            }
            PreferencesStore again(path);
            return warnings.size() == 1 && warnings[0].find("damaged") != std::string::npos &&
                   again.GetInt("Unite") == 4 && again.GetString("istatistik") == "x" && Warnings().empty();
        }));
        std::set<std::string> outsideAfter;
        for (auto& e : fs::directory_iterator(outside)) outsideAfter.insert(e.path().filename().string());
        EXPECT_EQ(outsideAfter, outsideBefore);
        EXPECT_EQ(fs::exists("/dev/zero-journal"), zeroJournalBefore);
        struct stat st;
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        int aside = 0;
        for (auto& e : fs::directory_iterator(folder))
            aside += e.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_GE(aside, 1);
    }
}

// Ten commits in the log, one byte flipped in a frame of the fourth: the store
// with its log and index is moved aside byte for byte instead of being read as
// a short log (which would drop the eight commits after the flip).
TEST_F(PreferencesFilesTest, ALogWithADamagedFrameIsMovedAsideWhole) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        PreferencesStore store(DbPath());
        for (int i = 1; i <= 10; ++i)
            store.UpdateString("istatistik", [i](const auto& stored) {
                return (stored ? *stored + "*" : std::string()) + "r" + std::to_string(i);
            });
        ::_exit(0);   // as a kill would leave it: the log not folded into the file
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string wal = DbPath() + "-wal";
    std::string log = ReadAll(wal);
    ASSERT_GT(log.size(), 32u + 6 * (24 + 4096));
    // Flip a byte in the page of a commit frame in the middle of the log.
    const size_t frame = 24 + 4096;
    size_t flipAt = 0;
    int commits = 0;
    for (size_t off = 32; off + frame <= log.size(); off += frame) {
        const auto* fh = reinterpret_cast<const unsigned char*>(log.data() + off);
        const bool commit = (fh[4] | fh[5] | fh[6] | fh[7]) != 0;
        if (commit && ++commits == 4) {
            flipAt = off + 24 + 100;
            break;
        }
    }
    ASSERT_NE(flipAt, 0u);
    log[flipAt] = char(log[flipAt] ^ 0x40);
    std::ofstream(wal, std::ios::binary | std::ios::trunc) << log;
    const std::string main = ReadAll(DbPath()), shm = ReadAll(DbPath() + "-shm");

    PreferencesStore store(DbPath());
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("frame"), std::string::npos) << warnings[0];
    std::vector<fs::path> moved = Named("prefs.db.damaged-");
    std::sort(moved.begin(), moved.end());
    ASSERT_EQ(moved.size(), 3u);   // store, -shm, -wal
    EXPECT_EQ(ReadAll(moved[0]), main);
    EXPECT_EQ(ReadAll(moved[1]), shm);
    EXPECT_EQ(ReadAll(moved[2]), log);
    EXPECT_FALSE(store.HasKey("istatistik"));
}

// A damaged store and its log moved aside by an instance killed at a random
// moment: after the next start every byte of both is still in the folder.
TEST_F(PreferencesFilesTest, AKillWhileMovingAsideKeepsEveryByte) {
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const fs::path folder = dir_ / ("r" + std::to_string(round));
        fs::create_directories(folder);
        const std::string path = (folder / "prefs.sqlite").string();
        const std::string main = "not a database, only bytes " + std::string(8000, 'm');
        const std::string log = "a log of something " + std::string(9000, 'w');
        std::ofstream(path, std::ios::binary) << main;
        std::ofstream(path + "-wal", std::ios::binary) << log;
        const pid_t child = ::fork();
        if (child == 0) {
            PreferencesStore store(path);
            ::_exit(0);
        }
        ::usleep(useconds_t(random() % 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        { PreferencesStore next(path); }
        bool mainKept = false, logKept = false;
        for (auto& e : fs::directory_iterator(folder)) {
            const std::string bytes = ReadAll(e.path());
            mainKept = mainKept || bytes == main;
            logKept = logKept || bytes == log;
        }
        EXPECT_TRUE(mainKept);
        EXPECT_TRUE(logKept);
        Warnings();
    }
}

}  // namespace
}  // namespace ov
