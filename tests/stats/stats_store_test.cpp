// The statistics store: both record formats, the "*" rule, the two readers and
// clearing, over a fresh in-memory preferences store per test.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/preferences.h"
#include "stats/stats_store.h"

using namespace ovelta;

namespace {

class StatsStore : public ::testing::Test {
protected:
    void SetUp() override { ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:")); }
};

// 10 questions, 7 right, 3 wrong, 4 min 12 s on the clock, 25 s per question.
stats::PracticeRecord practiceTen() {
    return {.questions = 10, .correct = 7, .wrong = 3, .rate = 70, .hours = 0, .minutes = 4, .seconds = 12,
            .perQuestionMinutes = 0, .perQuestionSeconds = 25};
}
stats::ExamRecord examTwenty() {
    return {.questions = 20, .correct = 13, .wrong = 5, .rate = 65, .totalTime = "00:12:31", .perQuestion = "00:00:37"};
}

}  // namespace

TEST_F(StatsStore, FormatsPadPracticeFieldsAndWriteExamFieldsPlain) {
    struct Case {
        stats::PracticeRecord practice;
        std::string expected;
    } cases[] = {
        {{5, 4, 1, 80, 0, 1, 40, 0, 20}, "05|04|01|080|00:01:40|00:20\n"},
        {{8, 7, 1, 88, 0, 2, 0, 0, 15}, "08|07|01|088|00:02:00|00:15\n"},
        {{8, 0, 0, 0, 0, 0, 9, 0, 1}, "08|00|00|000|00:00:09|00:01\n"},
        {{30, 30, 0, 100, 1, 2, 0, 2, 4}, "30|30|00|100|01:02:00|02:04\n"},
        {{120, 5, 115, 4, 12, 0, 7, 0, 0}, "120|05|115|004|12:00:07|00:00\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(stats::FormatPractice(c.practice), c.expected);
    EXPECT_EQ(stats::FormatExam({5, 4, 1, 80, "00:01:40", "00:00:20"}), "5|4|1|80|00:01:40|00:00:20");
}

TEST_F(StatsStore, FirstRecordHasNoStarAndFormatsStandSideBySide) {
    EXPECT_FALSE(stats::HasRecords());
    ASSERT_TRUE(stats::AppendPractice(practiceTen()));
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "10|07|03|070|00:04:12|00:25\n");
    ASSERT_TRUE(stats::AppendExam(examTwenty()));
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37");
    ASSERT_TRUE(stats::AppendPractice(practiceTen()));
    EXPECT_EQ(ov::Prefs().GetString("istatistik"),
              "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37*10|07|03|070|00:04:12|00:25\n");
}

TEST_F(StatsStore, TableHasOneRowPerRecordWithTheNewlineInTheLastField) {
    EXPECT_TRUE(stats::ReadTable().empty());
    stats::AppendPractice(practiceTen());
    stats::AppendPractice(practiceTen());
    stats::AppendExam(examTwenty());
    auto rows = stats::ReadTable();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (stats::Record{"10", "07", "03", "070", "00:04:12", "00:25\n"}));
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[2], (stats::Record{"20", "13", "5", "65", "00:12:31", "00:00:37"}));
}

TEST_F(StatsStore, TableOfADamagedValueStillGivesSixFieldsPerRecord) {
    ov::Prefs().SetString("istatistik", "1|2**a|b|c|d|e|f|g");
    auto rows = stats::ReadTable();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (stats::Record{"1", "2", "", "", "", ""}));
    EXPECT_EQ(rows[1], (stats::Record(6, "")));
    EXPECT_EQ(rows[2], (stats::Record{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(StatsStore, TextReplacesOnlyTheFieldSeparators) {
    EXPECT_EQ(stats::ReadText(), "");
    stats::AppendPractice(practiceTen());
    stats::AppendExam(examTwenty());
    stats::AppendExam(examTwenty());
    EXPECT_EQ(stats::ReadText(),
              "10   07   03   070   00:04:12   00:25\n*20   13   5   65   00:12:31   00:00:37*"
              "20   13   5   65   00:12:31   00:00:37");
}

TEST_F(StatsStore, ClearingRemovesTheKeyAndTheNextRecordStartsAfresh) {
    stats::AppendPractice(practiceTen());
    stats::AppendExam(examTwenty());
    stats::Clear();
    EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
    EXPECT_TRUE(stats::ReadTable().empty());
    EXPECT_EQ(stats::ReadText(), "");
    stats::AppendExam(examTwenty());
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "20|13|5|65|00:12:31|00:00:37");
}

TEST_F(StatsStore, AnExamTimeHoldingASeparatorWritesNothing) {
    stats::ExamRecord bad = examTwenty();
    bad.totalTime = "00|12";
    EXPECT_FALSE(stats::AppendExam(bad));
    bad = examTwenty();
    bad.perQuestion = "*";
    EXPECT_FALSE(stats::AppendExam(bad));
    EXPECT_FALSE(stats::HasRecords());
}

// The record view reads what both formats store, and what a damaged record has.
TEST_F(StatsStore, RecordViewReadsKindCountsRateAndTimes) {
    using stats::RecordKind;
    const auto view = [](stats::RecordKind kind, std::optional<int> questions, std::optional<int> correct,
                         std::optional<int> wrong, std::optional<int> rate, std::string total, std::string per) {
        return stats::RecordView{kind, questions, correct, wrong, rate, std::move(total), std::move(per)};
    };
    struct Case {
        stats::Record fields;
        stats::RecordView expected;
        std::string shown;
    } cases[] = {
        {{"10", "07", "03", "070", "00:04:12", "00:25\n"},
         view(RecordKind::Practice, 10, 7, 3, 70, "00:04:12", "00:25"), "10   07   03   070   00:04:12   00:25"},
        {{"20", "13", "5", "65", "00:12:31", "00:00:37"},
         view(RecordKind::Exam, 20, 13, 5, 65, "00:12:31", "00:00:37"), "20   13   5   65   00:12:31   00:00:37"},
        // Damaged: counts that are no numbers, a rate past 100, fields missing.
        {{"x", "", "-2", "101", "", ""}, view(RecordKind::Exam, std::nullopt, std::nullopt, -2, std::nullopt, "", ""),
         "x      -2   101      "},
        {{"5", "4"}, view(RecordKind::Exam, 5, 4, std::nullopt, std::nullopt, "", ""), "5   4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(stats::View(c.fields), c.expected);
        EXPECT_EQ(stats::ShownText(c.fields), c.shown);
    }
    // What the practice end and the exam finish append reads back as they wrote it.
    stats::AppendPractice(practiceTen());
    stats::AppendExam(examTwenty());
    const std::vector<stats::Record> table = stats::ReadTable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(stats::View(table[0]), view(RecordKind::Practice, 10, 7, 3, 70, "00:04:12", "00:25"));
    EXPECT_EQ(stats::View(table[1]), view(RecordKind::Exam, 20, 13, 5, 65, "00:12:31", "00:00:37"));
}
