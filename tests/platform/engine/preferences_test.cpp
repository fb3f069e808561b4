// The preferences store: persistence across reopen, kinds, removal, damaged files
// moved aside, and an unwritable store that keeps working in memory.
#include "platform/engine/preferences.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/log.h"
#include "prefs_fixture.h"

namespace ov {
namespace {

namespace fs = std::filesystem;

using PreferencesTest = PrefsFolderTest;

TEST_F(PreferencesTest, ReopenKeepsEveryKindOfValue) {
    const std::string big(100 * 1024, 'x');
    {
        PreferencesStore store(DbPath());
        store.SetInt("count", 42);
        store.SetInt("negative", -7);
        store.SetString("name", "Çağrı Öğüş");
        store.SetString("big", big);
        store.SetString("empty", "");
        store.SetFloat("ratio", 0.45f);
        store.SetInt("count", 43);   // overwrite
        store.SetString("'; DROP TABLE prefs; --", "key text is data, not SQL");
    }
    PreferencesStore store(DbPath());
    EXPECT_EQ(store.GetInt("count"), 43);
    EXPECT_EQ(store.GetInt("negative"), -7);
    EXPECT_EQ(store.GetString("name"), "Çağrı Öğüş");
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.KindOf("empty"), "str");
    EXPECT_FLOAT_EQ(store.GetFloat("ratio"), 0.45f);
    EXPECT_EQ(store.GetString("'; DROP TABLE prefs; --"), "key text is data, not SQL");
    EXPECT_TRUE(Warnings().empty());
}

// Integers another program stored past the int range read saturated, in reads
// and in an edit's transaction.
TEST_F(PreferencesTest, StoredIntegersOutsideTheIntRangeSaturate) {
    RawSql(DbPath(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, ival INTEGER, sval TEXT, fval REAL);"
                     "INSERT INTO prefs VALUES('anaMenuCount', 'int', 4294967296, NULL, NULL);"
                     "INSERT INTO prefs VALUES('low', 'int', -1000000000000, NULL, NULL)");
    PreferencesStore store(DbPath());
    EXPECT_EQ(store.GetInt("anaMenuCount"), 2147483647);
    EXPECT_EQ(store.GetInt("low"), -2147483647 - 1);
    store.Transact([](PreferencesStore::Transaction& tx) { tx.SetInt("seen", tx.GetInt("anaMenuCount")); });
    EXPECT_EQ(store.GetInt("seen"), 2147483647);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, KindsMissingReadsAndRemoval) {
    PreferencesStore store(":memory:");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetInt("absent", 5), 5);
    EXPECT_EQ(store.KindOf("absent"), "");
    EXPECT_FALSE(store.HasKey("absent"));

    store.SetInt("i", 1);
    store.SetString("s", "x");
    store.SetFloat("f", 1.5f);
    EXPECT_EQ(store.KindOf("i"), "int");
    EXPECT_EQ(store.KindOf("s"), "str");
    EXPECT_EQ(store.KindOf("f"), "float");
    // A value read as another kind gives the fallback, as the engine's store does.
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetString("i"), "");
    // Setting another kind replaces the kind.
    store.SetString("i", "now text");
    EXPECT_EQ(store.KindOf("i"), "str");

    store.DeleteKey("s");
    EXPECT_FALSE(store.HasKey("s"));
    store.DeleteKey("never there");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("i"));
    EXPECT_FALSE(store.HasKey("f"));
}

TEST_F(PreferencesTest, RemovalIsDurable) {
    {
        PreferencesStore store(DbPath());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.DeleteKey("b");
    }
    {
        PreferencesStore store(DbPath());
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.HasKey("b"));
        store.DeleteAll();
        store.SetInt("d", 4);
    }
    PreferencesStore store(DbPath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("d"), 4);
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideWithAWarning) {
    const std::string garbage = "this is not a database, just some bytes " + std::string(5000, '\x07');
    std::ofstream(DbPath(), std::ios::binary) << garbage;

    PreferencesStore store(DbPath());
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(DbPath()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];

    std::vector<fs::path> moved;
    for (auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0) moved.push_back(e.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadAll(moved[0]), garbage);
    EXPECT_NE(warnings[0].find(moved[0].string()), std::string::npos) << warnings[0];

    // The fresh store works and persists.
    store.SetInt("fresh", 1);
    PreferencesStore again(DbPath());
    EXPECT_EQ(again.GetInt("fresh"), 1);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, SecondDamageInTheSameSecondDoesNotOverwriteTheFirstCopy) {
    std::ofstream(DbPath(), std::ios::binary) << "first garbage, long enough to be a header......";
    { PreferencesStore store(DbPath()); }
    fs::remove(DbPath());
    fs::remove(DbPath() + "-wal");
    fs::remove(DbPath() + "-shm");
    std::ofstream(DbPath(), std::ios::binary) << "second garbage, long enough to be a header.....";
    { PreferencesStore store(DbPath()); }

    std::set<std::string> contents;
    for (auto& e : fs::directory_iterator(dir_))
        if (e.path().filename().string().find(".damaged-") != std::string::npos &&
            e.path().filename().string().find("-wal") == std::string::npos)
            contents.insert(ReadAll(e.path()));
    EXPECT_EQ(contents.size(), 2u);
}

TEST_F(PreferencesTest, UnusableFolderKeepsWorkingInMemory) {
    // A folder path that runs through a regular file cannot hold a database for any user.
    std::ofstream(dir_ / "not-a-folder") << "x";
    const std::string path = (dir_ / "not-a-folder" / "prefs.db").string();
    PreferencesStore store(path);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("in memory"), std::string::npos) << warnings[0];

    store.SetInt("still", 7);
    store.SetString("works", "yes");
    EXPECT_EQ(store.GetInt("still"), 7);
    EXPECT_EQ(store.GetString("works"), "yes");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, ReadOnlyFolderKeepsWorkingInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    const fs::path folder = dir_ / "locked";
    fs::create_directories(folder);
    PreferencesStore((folder / "prefs.db").string()).SetInt("saved", 5);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    PreferencesStore store((folder / "prefs.db").string());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(store.GetInt("saved"), 5);   // what the store held stays readable
    store.SetInt("still", 7);
    EXPECT_EQ(store.GetInt("still"), 7);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, FailedSetStaysReadableAndIsSavedWithTheNextChange) {
    PreferencesStore store(DbPath());
    store.SetInt("small", 1);

    // Simulate a full disk: the process may not grow any file past its current size.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const std::string big(200 * 1024, 'b');
    store.SetString("big", big);
    ::setrlimit(RLIMIT_FSIZE, &old);

    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"big\""), std::string::npos) << warnings[0];
    EXPECT_EQ(store.GetString("big"), big);

    store.SetInt("small", 2);   // the next change also saves the pending one
    EXPECT_TRUE(Warnings().empty());
    PreferencesStore reopened(DbPath());
    EXPECT_EQ(reopened.GetInt("small"), 2);
    EXPECT_EQ(reopened.GetString("big"), big);
}

// A value too large for a nearly full disk stays pending alone: later changes of
// other keys are durable at once, and the failure is logged once, not per change.
TEST_F(PreferencesTest, AValueThatCannotBeSavedHoldsBackOnlyItself) {
    PreferencesStore store(DbPath());
    store.SetInt("Unite", 1);
    store.SetString("istatistik", "old");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const std::string big(200 * 1024, 'b');
    store.SetString("istatistik", big);
    store.SetInt("Unite", 3);
    store.SetInt("Konu", 2);
    store.DeleteKey("firstTime");
    {
        PreferencesStore other(DbPath());
        EXPECT_EQ(other.GetInt("Unite"), 3);
        EXPECT_EQ(other.GetInt("Konu"), 2);
        EXPECT_EQ(other.GetString("istatistik"), "old");
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"istatistik\""), std::string::npos) << warnings[0];

    store.SetInt("Konu", 4);   // room again: the pending value goes with the next change
    PreferencesStore reopened(DbPath());
    EXPECT_EQ(reopened.GetString("istatistik"), big);
    EXPECT_EQ(reopened.GetInt("Konu"), 4);
    EXPECT_TRUE(Warnings().empty());
}

std::string AppendPiece(const std::optional<std::string>& stored, const std::string& piece) {
    return stored ? *stored + "*" + piece : piece;
}

// Two processes appending to one value at once: every append survives, because
// each reads the stored value again inside its own write transaction.
TEST_F(PreferencesTest, AppendsFromTwoProcessesAtOnceAllSurvive) {
    { PreferencesStore(DbPath()).SetInt("Unite", 1); }
    constexpr int kEach = 60;
    int gate[2];   // both children open the store, then start together when it closes
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (const char* name : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(gate[1]);
            PreferencesStore store(DbPath());
            char byte;
            if (::read(gate[0], &byte, 1) != 0) ::_exit(2);
            for (int i = 0; i < kEach; ++i)
                store.UpdateString("istatistik", [&](const auto& stored) {
                    return AppendPiece(stored, name + std::to_string(i));
                });
            ::_exit(Warnings().empty() ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::usleep(100 * 1000);
    ::close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    PreferencesStore store(DbPath());
    std::set<std::string> pieces;
    std::stringstream text(store.GetString("istatistik"));
    for (std::string piece; std::getline(text, piece, '*');) pieces.insert(piece);
    EXPECT_EQ(pieces.size(), 2u * kEach);
}

// A second store on the same file reads what the first committed after it opened,
// keeps its own pending change, and an update sees the absent key, another kind
// and a stored string as they are.
TEST_F(PreferencesTest, ASecondStoreOnTheFileSeesTheFirstOnesChanges) {
    PreferencesStore first(DbPath());
    PreferencesStore second(DbPath());
    first.SetInt("Unite", 4);
    first.SetString("istatistik", "one");
    EXPECT_EQ(second.GetInt("Unite"), 4);
    second.UpdateString("istatistik", [](const auto& stored) { return AppendPiece(stored, "two"); });
    EXPECT_EQ(first.GetString("istatistik"), "one*two");
    first.DeleteKey("istatistik");
    EXPECT_FALSE(second.HasKey("istatistik"));
    second.UpdateString("istatistik", [](const auto& stored) { return AppendPiece(stored, "new"); });
    EXPECT_EQ(first.GetString("istatistik"), "new");
    first.SetInt("count", 2);
    second.UpdateString("count", [](const auto& stored) { return AppendPiece(stored, "x"); });
    EXPECT_EQ(first.GetString("count"), "*x");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferencesTest, PrefsFallsBackToAnInMemoryStoreAndUsesTheInstalledOne) {
    InstallPrefs(nullptr);
    Prefs().SetInt("k", 3);
    EXPECT_EQ(Prefs().Path(), ":memory:");
    EXPECT_EQ(Prefs().GetInt("k"), 3);
    InstallPrefs(std::make_unique<PreferencesStore>(DbPath()));
    EXPECT_EQ(Prefs().Path(), DbPath());
    EXPECT_FALSE(Prefs().HasKey("k"));
    InstallPrefs(nullptr);
}

}  // namespace
}  // namespace ov
