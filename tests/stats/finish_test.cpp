// A finish writes all its keys or none: exam finishes killed at random moments,
// and a finish on a full disk, leave the record, its history line, the
// questions missed and seen, the topic's best and an added step together.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "bank/question_ref.h"
#include "stats/finish.h"
#include "stats/mistakes_store.h"

using namespace ovelta;
namespace fs = std::filesystem;

namespace {

constexpr int kQuestions = 60;

std::string Bank() {
    std::string text = "<questions>";
    for (int i = 0; i < kQuestions; ++i)
        text += "<question><unite>1</unite><konu>1</konu><soru>Soru " + std::to_string(i) +
                "</soru><cevap>1</cevap></question>";
    return text + "</questions>";
}

// Exam finish n misses question n and sees questions n and n + 1.
ov::PreferencesStore::Outcome FinishExam(int n, const std::string& bank) {
    const auto refs = ov::bank::RefsAt("unite1.xml", bank, {n % kQuestions, (n + 1) % kQuestions});
    return finish::Exam({.questions = 2, .correct = 1, .wrong = 1, .rate = 50, .totalTime = "00:01:00",
                         .perQuestion = "00:00:30"},
                        {1, 1}, {{*refs[0]}, {{*refs[0], false}, {*refs[1], true}}});
}

int Count(const std::string& value, char separator) {
    return value.empty() ? 0 : 1 + int(std::count(value.begin(), value.end(), separator));
}

struct Keys {
    int records, lines, missed, steps;
    bool best;
};
Keys Read(ov::PreferencesStore& store) {
    return {Count(store.GetString("istatistik"), '*'), Count(store.GetString("testGecmisi"), '\n'),
            Count(store.GetString("yanlislarim"), '\n'), store.GetInt("finishSteps"),
            store.GetString("konuEnIyi") == "1|1|50"};
}

class FinishTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ov-finish-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ov::Log::SetEcho(false);
        static const bool stepAdded = [] {
            // A step as a coming key would add it: counted in the same transaction.
            finish::AddStep([](ov::PreferencesStore::Transaction& tx, const history::Entry&) {
                tx.SetInt("finishSteps", tx.GetInt("finishSteps") + 1);
            });
            return true;
        }();
        (void)stepAdded;
    }
    void TearDown() override {
        ov::InstallPrefs(nullptr);
        ov::Log::SetEcho(true);
        fs::remove_all(dir_);
    }
    std::string Path() const { return (dir_ / "prefs.sqlite").string(); }
    fs::path dir_;
};

}  // namespace

TEST_F(FinishTest, KilledFinishesLeaveAllTheirKeysOrNone) {
    const std::string bank = Bank();
    std::mt19937 random(11);
    int acknowledged = 0;
    for (int round = 0; round < 40; ++round) {
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(acks[0]);
            auto opened = std::make_unique<ov::PreferencesStore>(Path());
            ov::PreferencesStore& store = *opened;
            ov::InstallPrefs(std::move(opened));
            for (int n = ov::Prefs().GetInt("finishSteps");; ++n) {
                // A finish kept pending (the lock busy past its wait on a loaded
                // machine) is tried again, as the app's frame loop does, and
                // acknowledged once it is on disk.
                if (FinishExam(n, bank) != ov::PreferencesStore::Outcome::Saved) {
                    for (int tries = 0; store.HasPending(); ++tries) {
                        if (tries == 5000) ::_exit(3);
                        ::usleep(1000);
                        store.SavePending();
                    }
                }
                if (::write(acks[1], &n, sizeof n) != sizeof n) ::_exit(1);
            }
        }
        ::close(acks[1]);
        int n;
        // Every other kill waits for the round's first finish: on a loaded
        // machine the child may not reach one in the random window, and the
        // kills must land inside finishes as well as before them.
        if (round % 2 == 1 && ::read(acks[0], &n, sizeof n) == sizeof n) acknowledged = n + 1;
        ::usleep(useconds_t(500 + random() % 8000));
        ::kill(child, SIGKILL);
        while (::read(acks[0], &n, sizeof n) == sizeof n) acknowledged = n + 1;
        ::close(acks[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << ": status " << status;

        ov::Log::TakeRecorded();
        ov::PreferencesStore store(Path());
        const Keys keys = Read(store);
        std::string logged;   // what the reopening said, shown with a failure
        for (const auto& line : ov::Log::TakeRecorded()) logged += line.text + "\n";
        SCOPED_TRACE("round " + std::to_string(round) + ", child status " + std::to_string(status) + "\n" + logged);
        EXPECT_GE(keys.records, acknowledged);
        EXPECT_EQ(keys.lines, keys.records);
        EXPECT_EQ(keys.missed, std::min(keys.records, kQuestions));
        EXPECT_EQ(keys.steps, keys.records);
        EXPECT_EQ(keys.best, keys.records > 0);
        if (HasFailure()) return;
    }
    EXPECT_GT(acknowledged, 5);
}

TEST_F(FinishTest, AFinishOnAFullDiskWritesNothingUntilThereIsRoom) {
    const std::string bank = Bank();
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(Path()));
    ASSERT_EQ(FinishExam(0, bank), ov::PreferencesStore::Outcome::Saved);
    ov::Prefs().SetString("istatistik", ov::Prefs().GetString("istatistik") + std::string(100 * 1024, ' '));

    // No room for the grown record value: the whole finish waits.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = std::uintmax_t(fs::file_size(Path() + "-wal") + 8 * 1024);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    EXPECT_EQ(FinishExam(1, bank), ov::PreferencesStore::Outcome::Pending);
    {
        ov::PreferencesStore other(Path());
        const Keys keys = Read(other);
        EXPECT_EQ(keys.lines, 1);
        EXPECT_EQ(keys.missed, 1);
        EXPECT_EQ(keys.steps, 1);
    }
    const Keys shown = Read(ov::Prefs());   // this instance reads the finish applied meanwhile
    EXPECT_EQ(shown.lines, 2);
    EXPECT_EQ(shown.steps, 2);
    ::setrlimit(RLIMIT_FSIZE, &old);

    ov::Prefs().SavePending();
    EXPECT_FALSE(ov::Prefs().HasPending());
    ov::PreferencesStore reopened(Path());
    const Keys keys = Read(reopened);
    EXPECT_EQ(keys.records, 2);
    EXPECT_EQ(keys.lines, 2);
    EXPECT_EQ(keys.missed, 2);
    EXPECT_EQ(keys.steps, 2);
}
