// The review schedule over a fresh in-memory preferences store and a fixed wall
// clock: the model's figures against a table computed apart from this code
// (FSRS-4.5, default weights, by tests/stats/fsrs_table.py: stability, difficulty
// and due day per answer history), the due count as the
// clock moves, the order a session takes, damaged lines, and the study plan's
// days and streak. The statistics value is never touched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/engine/preferences.h"
#include "platform/engine/wall_clock.h"
#include "stats/fsrs.h"
#include "stats/review_day.h"
#include "stats/review_schedule.h"
#include "stats/stats_store.h"
#include "stats/study_plan.h"

namespace review = ovelta::review;
namespace plan = ovelta::plan;

namespace {

const int kStart = review::DayOf(2027, 1, 4);

class ReviewSchedule : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
        SetDay(kStart);
    }
    void TearDown() override { ov::SetWallClockForTests({}); }
    static void SetDay(int day) {
        const std::time_t at = std::time_t(day) * 86400 + 12 * 3600;
        ov::SetWallClockForTests([at] { return at; });
    }
    static ov::bank::QuestionRef Question(int n) {
        char fp[17];
        std::snprintf(fp, sizeof fp, "%016x", n + 1);
        return {"hepsi.xml", n, fp};
    }
    // Answers question n on day kStart + offset.
    static void AnswerOn(int offset, int n, bool right) {
        SetDay(kStart + offset);
        review::NoteAnswers({{Question(n), right}});
    }
    static const review::Entry& EntryOf(const std::vector<review::Entry>& entries, int n) {
        for (const auto& e : entries)
            if (e.fingerprint == Question(n).fingerprint) return e;
        throw std::runtime_error("no entry");
    }
};

// Answer histories (day, right) and what the independent table gives after them.
struct History {
    std::vector<std::pair<int, bool>> answers;
    double stability, difficulty;
    int dueOffset;
};
const History kTable[] = {
    {{{0, false}}, 0.4872, 7.6214, 1},
    {{{0, true}}, 3.7145, 5.1618, 4},
    {{{0, true}, {4, true}}, 14.8081, 5.1618, 19},
    {{{0, true}, {4, false}}, 1.4332, 6.9012, 5},
    {{{0, true}, {10, true}}, 27.7143, 5.1618, 38},
    {{{0, false}, {1, true}}, 2.4225, 7.5452, 3},
};

}  // namespace

TEST_F(ReviewSchedule, EachHistoryGivesTheTablesMemoryAndDueDay) {
    for (int n = 0; n < int(std::size(kTable)); ++n)
        for (const auto& [day, right] : kTable[n].answers) AnswerOn(day, n, right);
    const auto entries = review::Read();
    ASSERT_EQ(entries.size(), std::size(kTable));
    for (int n = 0; n < int(std::size(kTable)); ++n) {
        const review::Entry& e = EntryOf(entries, n);
        EXPECT_NEAR(e.memory.stability, kTable[n].stability, 5e-4) << n;
        EXPECT_NEAR(e.memory.difficulty, kTable[n].difficulty, 5e-4) << n;
        EXPECT_EQ(e.dueDay - kStart, kTable[n].dueOffset) << n;
    }
    // Right is due later than wrong; right after a long gap later than after a short one.
    EXPECT_GT(kTable[1].dueOffset, kTable[0].dueOffset);
    EXPECT_GT(kTable[4].dueOffset - 10, kTable[2].dueOffset - 4);
    EXPECT_LT(kTable[3].dueOffset - 4, kTable[2].dueOffset - 4);
    EXPECT_FALSE(ov::Prefs().HasKey(std::string(ovelta::stats::kKey)));
}

// The table's questions, left alone after their histories: the due count on each
// later day is the number of due days the table reaches by then.
TEST_F(ReviewSchedule, TheDueCountGrowsAsTheTableSays) {
    for (int n = 0; n < int(std::size(kTable)); ++n)
        for (const auto& [day, right] : kTable[n].answers) AnswerOn(day, n, right);
    const std::pair<int, int> expected[] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {18, 4}, {19, 5}, {37, 5}, {38, 6}};
    for (const auto& [offset, due] : expected) {
        int counted = 0;
        for (const History& h : kTable) counted += h.dueOffset <= offset;
        EXPECT_EQ(counted, due) << offset;   // the table itself
        EXPECT_EQ(review::DueCount(kStart + offset), due) << offset;
    }
    const auto next = review::NextAfter(kStart + 10);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->day - kStart, 19);
    EXPECT_EQ(next->count, 1);
    EXPECT_FALSE(review::NextAfter(kStart + 38));
}

TEST_F(ReviewSchedule, ModelAgreesWithItsPublishedShape) {
    using review::Grade;
    // The interval at 90 % retention is the stability; recall is 90 % after S days.
    const review::Memory good = review::FirstReview(Grade::Good);
    EXPECT_NEAR(review::Retrievability(good, 4), std::pow(1 + 19.0 / 81 * 4 / 3.7145, -0.5), 1e-12);
    EXPECT_NEAR(review::Retrievability({10, 5}, 10), 0.9, 1e-12);
    EXPECT_EQ(review::IntervalDays(good), 4);
    EXPECT_EQ(review::IntervalDays({0.2, 5}), 1);
    EXPECT_EQ(review::IntervalDays({1e9, 5}), 36500);
    // Hard below Good below Easy; difficulty stays in 1..10 however often it is pushed.
    const auto hard = review::NextReview(good, 4, Grade::Hard), easy = review::NextReview(good, 4, Grade::Easy);
    const auto again = review::NextReview(good, 4, Grade::Good);
    EXPECT_LT(hard.stability, again.stability);
    EXPECT_LT(again.stability, easy.stability);
    review::Memory m = good;
    for (int i = 0; i < 50; ++i) m = review::NextReview(m, 1, Grade::Again);
    EXPECT_LE(m.difficulty, 10);
    for (int i = 0; i < 50; ++i) m = review::NextReview(m, 1, Grade::Easy);
    EXPECT_GE(m.difficulty, 1);
}

TEST_F(ReviewSchedule, DamagedLinesAreSkippedAndAChangedQuestionStartsAfresh) {
    ov::Prefs().SetString(std::string(review::kKey),
                          "00000000000000aa|unite1.xml|3|2.500000|5.000000|2027-01-01|2027-01-03\n"
                          "00000000000000bb|../x.xml|3|2.5|5|2027-01-01|2027-01-03\n"
                          "00000000000000cc|hepsi.xml|3|-2|5|2027-01-01|2027-01-03\n"
                          "00000000000000dd|hepsi.xml|3|2.5|5|2027-02-30|2027-01-03\n"
                          "00000000000000ee|hepsi.xml|3|2.5|5|2027-01-01");
    const auto entries = review::Read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].fingerprint, "00000000000000aa");
    EXPECT_EQ(entries[0].dueDay, review::DayOf(2027, 1, 3));
    // Same place, other text: another fingerprint, a first answer of its own.
    review::NoteAnswers({{{"unite1.xml", 3, "00000000000000ff"}, true}});
    const auto after = review::Read();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[1].memory.stability, 3.7145, 1e-9);
    EXPECT_NEAR(after[0].memory.stability, 2.5, 1e-9);
}

TEST_F(ReviewSchedule, ThePlanCountsDaysLeftTodaysAnswersAndTheStreak) {
    EXPECT_EQ(plan::ExamDay(kStart), review::DayOf(2027, 6, 15));
    EXPECT_EQ(plan::ExamDay(review::DayOf(2027, 6, 16)), review::DayOf(2028, 6, 15));
    plan::SetExamDay(review::DayOf(2027, 6, 20));
    EXPECT_EQ(plan::ExamDay(kStart), review::DayOf(2027, 6, 20));
    EXPECT_EQ(review::LongDate(review::DayOf(2027, 6, 20)), "20 Haziran 2027");
    EXPECT_EQ(review::DateText(review::DayOf(2027, 6, 20)), "2027-06-20");

    EXPECT_EQ(plan::Goal(), plan::kDefaultGoal);
    plan::SetGoal(2);
    EXPECT_EQ(plan::Goal(), plan::kMinGoal);
    plan::SetGoal(10);
    // Ten answers on days 0 and 1, four on day 2: the goal of ten met twice in a row.
    for (int n = 0; n < 10; ++n) AnswerOn(0, n, true);
    for (int n = 0; n < 10; ++n) AnswerOn(1, n, true);
    EXPECT_EQ(plan::Streak(kStart + 1), 2);
    EXPECT_EQ(plan::Streak(kStart + 2), 2);   // today not met yet: the days up to yesterday count
    for (int n = 0; n < 4; ++n) AnswerOn(2, n, true);
    EXPECT_EQ(plan::SolvedOn(kStart + 2), 4);
    EXPECT_EQ(plan::Streak(kStart + 2), 2);
    EXPECT_EQ(plan::Streak(kStart + 3), 0);
    // A blank exam answer is scheduled but not solved.
    SetDay(kStart + 3);
    review::NoteAnswers({{Question(40), false, true}, {Question(41), true}});
    EXPECT_EQ(plan::SolvedOn(kStart + 3), 1);
    EXPECT_EQ(review::Read().size(), 12u);
}
