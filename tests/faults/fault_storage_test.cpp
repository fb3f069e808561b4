// Storage faults on the real binary: a damaged preferences file, a data folder
// that cannot be used, and a full disk (a file size limit, RLIMIT_FSIZE). Each
// must give a log line naming the file and the reason, a working app (the entry
// screen, the preferences in memory, a finished test), and leave what was on
// disk as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app_process.h"

namespace {

namespace fs = std::filesystem;
using ovtest::AppProcess;
using ovtest::HeadlessArgs;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The driver's "log" answer: every line up to "end".
std::string Log(AppProcess& app) {
    std::string all;
    app.Send("log");
    for (std::string line; (line = app.ReadLine()) != "end";) all += line + "\n";
    return all;
}

// The app works: the entry screen, a preference set and read back, a practice
// test finished (its record kept in memory at least).
void ExpectWorkingApp(AppProcess& app) {
    app.Send("start");
    EXPECT_EQ(app.Ask("scene"), "GirisScene");
    app.Send("pref int probe 41");
    EXPECT_EQ(app.Ask("pref get probe"), "int 41");
    for (const char* line : {"pref int Unite 3", "pref int Konu 1", "load TestScene1",
                             "tap /Canvas/BottomBar/FinishButton"})
        app.Send(line);
    EXPECT_EQ(app.Ask("shown LoadQuestion.testBittiPanel"), "true");
    EXPECT_EQ(app.Ask("pref get istatistik").rfind("str ", 0), 0u);
}

// A store holding one practice record, written by a normal run.
std::string MakeStore(const std::string& data) {
    AppProcess app(HeadlessArgs(OVELTA_BINARY, data));
    app.Send("pref str istatistik \"10|07|03|070|00:04:12|00:25\\n\"");
    EXPECT_EQ(app.Ask("pref get istatistik"), "str 10|07|03|070|00:04:12|00:25\\n");
    app.CloseInput();
    EXPECT_EQ(app.Wait(), 0);
    return ReadFile(data + "/prefs.sqlite");
}

TEST(DamagedPreferences, TheFileIsMovedAsideUntouchedAndAFreshStoreWorks) {
    ovtest::TempDir data;
    std::string damaged = "SQLite format 3";   // a header, then nothing a database holds
    for (int i = 0; i < 4000; ++i) damaged += char('a' + i % 26);
    WriteFile(data.path() + "/prefs.sqlite", damaged);
    {
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data.path()));
        const std::string log = Log(app);
        EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
        EXPECT_NE(log.find("moved it to " + data.path() + "/prefs.sqlite.damaged-"), std::string::npos) << log;
        ExpectWorkingApp(app);
        app.CloseInput();
        EXPECT_EQ(app.Wait(), 0);
    }
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) != 0) continue;
        ++copies;
        EXPECT_EQ(ReadFile(entry.path().string()), damaged);
    }
    EXPECT_EQ(copies, 1);
    EXPECT_NE(ReadFile(data.path() + "/ovelta.log").find("is damaged"), std::string::npos);
    AppProcess again(HeadlessArgs(OVELTA_BINARY, data.path()));
    EXPECT_EQ(again.Ask("pref get probe"), "int 41");   // the fresh store is durable
}

// A run killed with -9 leaves its write-ahead log (and -shm) beside the store; a
// damaged header then must not be "repaired" by a checkpoint before the copy is
// taken: all three files are moved aside as they were.
TEST(DamagedPreferences, AStoreWithALogIsMovedAsideByteForByte) {
    ovtest::TempDir data;
    MakeStore(data.path());
    const std::string store = data.path() + "/prefs.sqlite";
    {
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data.path()));
        for (int i = 0; i < 200; ++i) app.Send("pref int count " + std::to_string(i));
        ASSERT_EQ(app.Ask("pref get count"), "int 199");
        app.Kill(SIGKILL);
        app.Wait();
    }
    ASSERT_GT(fs::file_size(store + "-wal"), 100000u);
    std::string bytes = ReadFile(store);
    bytes.replace(0, 16, 16, '\xff');
    WriteFile(store, bytes);
    std::map<std::string, std::string> before;
    for (const char* suffix : {"", "-wal", "-shm"}) before[suffix] = ReadFile(store + suffix);
    {
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data.path()));
        const std::string log = Log(app);
        EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
        ExpectWorkingApp(app);
        app.CloseInput();
        EXPECT_EQ(app.Wait(), 0);
    }
    std::string copy;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            copy = entry.path().string();
    }
    ASSERT_FALSE(copy.empty());
    for (const auto& [suffix, content] : before) {
        ASSERT_TRUE(fs::exists(copy + suffix)) << copy + suffix;
        EXPECT_TRUE(ReadFile(copy + suffix) == content) << copy + suffix << " differs from what was on disk";
    }
}

// Two runs on one data folder, both started before either finishes a test: each
// sees the other's record, and both records are kept.
TEST(TwoInstances, BothFinishedTestsAreKeptAndEachSeesTheOther) {
    ovtest::TempDir data;
    AppProcess first(HeadlessArgs(OVELTA_BINARY, data.path())), second(HeadlessArgs(OVELTA_BINARY, data.path()));
    for (AppProcess* app : {&first, &second}) {
        app->Send("start");
        ASSERT_EQ(app->Ask("scene"), "GirisScene");
    }
    auto finishPractice = [](AppProcess& app) {
        for (const char* line : {"pref int Unite 3", "pref int Konu 1", "load TestScene1",
                                 "tap /Canvas/BottomBar/FinishButton"})
            app.Send(line);
        ASSERT_EQ(app.Ask("shown LoadQuestion.testBittiPanel"), "true");
    };
    auto records = [](AppProcess& app) {
        const std::string stored = app.Ask("pref get istatistik");
        return stored == "none" ? 0 : 1 + int(std::count(stored.begin(), stored.end(), '*'));
    };
    finishPractice(first);
    EXPECT_EQ(records(second), 1);
    finishPractice(second);
    EXPECT_EQ(records(first), 2);
    for (AppProcess* app : {&first, &second}) {
        app->CloseInput();
        EXPECT_EQ(app->Wait(), 0);
    }
    AppProcess again(HeadlessArgs(OVELTA_BINARY, data.path()));
    EXPECT_EQ(records(again), 2);
}

// Two runs started at the same moment on an empty folder both create the one
// store: neither may fall back to memory (where its tests would be lost at
// exit) because the other held the file while it set the store up. Forty
// pairs: an unguarded open lost one in about six.
TEST(TwoInstances, StartedTogetherOnAnEmptyFolderBothUseTheFile) {
    for (int round = 0; round < 40; ++round) {
        ovtest::TempDir data;
        AppProcess first(HeadlessArgs(OVELTA_BINARY, data.path())), second(HeadlessArgs(OVELTA_BINARY, data.path()));
        for (AppProcess* app : {&first, &second}) {
            const std::string log = Log(*app);
            EXPECT_EQ(log.find("kept in memory"), std::string::npos) << "round " << round << ":\n" << log;
        }
        first.Send("pref int seen 1");
        ASSERT_EQ(first.Ask("pref get seen"), "int 1");   // the set is done
        EXPECT_EQ(second.Ask("pref get seen"), "int 1") << "round " << round;
        for (AppProcess* app : {&first, &second}) {
            app->CloseInput();
            EXPECT_EQ(app->Wait(), 0);
        }
        if (HasFailure()) return;
    }
}

struct UnusableFolder {
    const char* name;
    std::string (*make)(const std::string& root);   // the --data-dir to give; prepares it
};
void PrintTo(const UnusableFolder& value, std::ostream* os) { *os << value.name; }


class UnusableDataFolder : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableDataFolder, LogsWhyAndRunsOnMemoryLeavingTheFileAlone) {
    ovtest::TempDir root;
    const std::string dataDir = GetParam().make(root.path());
    const std::string blocker = root.path() + "/file";
    const std::string before = ReadFile(blocker);
    AppProcess app(HeadlessArgs(OVELTA_BINARY, dataDir));
    const std::string log = Log(app);
    EXPECT_NE(log.find("preferences: cannot use " + dataDir + "/prefs.sqlite"), std::string::npos) << log;
    EXPECT_NE(log.find("kept in memory"), std::string::npos) << log;
    ExpectWorkingApp(app);
    app.CloseInput();
    EXPECT_EQ(app.Wait(), 0);
    EXPECT_EQ(ReadFile(blocker), before);
}

std::string MakeBlocker(const std::string& root) {
    WriteFile(root + "/file", "not a folder\n");
    return root + "/file";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableDataFolder,
    ::testing::Values(UnusableFolder{"ARegularFile", [](const std::string& root) { return MakeBlocker(root); }},
                      UnusableFolder{"BelowARegularFile",
                                     [](const std::string& root) { return MakeBlocker(root) + "/data"; }}),
    [](const ::testing::TestParamInfo<UnusableFolder>& info) { return std::string(info.param.name); });

// Permissions bind only a user other than root.
TEST(UnreadableDataFolder, AFolderWithoutPermissionsRunsOnMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads and writes any folder";
    ovtest::TempDir root;
    const std::string data = root.path() + "/data";
    MakeStore(data);
    const std::string before = ReadFile(data + "/prefs.sqlite");
    ASSERT_EQ(chmod(data.c_str(), 0), 0);
    {
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data));
        const std::string log = Log(app);
        EXPECT_NE(log.find("preferences: cannot use " + data + "/prefs.sqlite"), std::string::npos) << log;
        ExpectWorkingApp(app);
        app.CloseInput();
        EXPECT_EQ(app.Wait(), 0);
    }
    ASSERT_EQ(chmod(data.c_str(), 0700), 0);
    EXPECT_EQ(ReadFile(data + "/prefs.sqlite"), before);
}

struct FullDisk {
    const char* name;
    rlim_t extra;                 // bytes the limit allows past the store's size
    const char* expectedLog;
    bool recordSaved;             // the finished test's record reaches the disk
};
void PrintTo(const FullDisk& value, std::ostream* os) { *os << value.name; }


class FullDiskTest : public ::testing::TestWithParam<FullDisk> {};

// The limit is set from the store's size: with no room at all the store cannot
// even open its write-ahead files; with a little room it opens, and a large
// value then fails to save while the small changes after it (the finished test's
// record) are saved. Either way the record stored before stays as it was.
TEST_P(FullDiskTest, LogsTheFailedWriteKeepsWorkingAndKeepsTheStoredRecord) {
    ovtest::TempDir data;
    MakeStore(data.path());
    const rlim_t size = rlim_t(fs::file_size(data.path() + "/prefs.sqlite"));
    {
        ovtest::ProcessOptions options;
        options.fileSizeLimit = size + GetParam().extra;
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data.path()), options);
        app.Send("pref str big \"" + std::string(256 * 1024, 'x') + "\"");
        const std::string log = Log(app);
        EXPECT_NE(log.find(GetParam().expectedLog), std::string::npos) << log;
        EXPECT_NE(log.find(data.path() + "/prefs.sqlite"), std::string::npos) << log;
        EXPECT_EQ(app.Ask("pref get big").size(), 4 + 256 * 1024u);
        ExpectWorkingApp(app);
        app.CloseInput();
        EXPECT_EQ(app.Wait(), 0);
    }
    AppProcess again(HeadlessArgs(OVELTA_BINARY, data.path()));
    const std::string stored = again.Ask("pref get istatistik");
    EXPECT_EQ(stored.rfind("str 10|07|03|070|00:04:12|00:25\\n", 0), 0u) << stored;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '*'), GetParam().recordSaved ? 1 : 0) << stored;
    EXPECT_EQ(again.Ask("pref get probe"), GetParam().recordSaved ? "int 41" : "none");
    EXPECT_EQ(again.Ask("pref get big"), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FullDiskTest,
    ::testing::Values(FullDisk{"NoRoomToOpen", 0, "preferences are kept in memory for this run only", false},
                      FullDisk{"NoRoomForALargeValue", 64 * 1024, "cannot save \"big\"", true}),
    [](const ::testing::TestParamInfo<FullDisk>& info) { return std::string(info.param.name); });

}  // namespace
