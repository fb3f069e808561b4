// The test history beside the statistics records: a line per finished test
// joined with its record by number and counts, newest first; records without a
// matching line (older ones, or after a clear) stay as stored; the words of a
// past test for each kind of test; names that hold the line's separators.
#include <gtest/gtest.h>

#include "platform/engine/preferences.h"
#include "platform/engine/wall_clock.h"
#include "stats/stats_store.h"
#include "stats/test_history.h"

using namespace ovelta;
using history::Entry;
using history::Kind;

namespace {

class TestHistory : public ::testing::Test {
protected:
    void SetUp() override {
        ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
        // 2026-12-25 11:05 UTC; the stamp is local time, so the zone is pinned
        // (Turkey's UTC+3, written so that no zone database is needed).
        setenv("TZ", "<+03>-3", 1);
        tzset();
        ov::SetWallClockForTests([] { return std::time_t{1798196700}; });
    }
    void TearDown() override { ov::SetWallClockForTests({}); }

    // One exam as the exam screen finishes it: its record, then its line.
    static void FinishExam(int unite, int konu, int questions, int correct, int wrong, std::string unitName = "",
                           std::string topicName = "") {
        const int rate = correct * 100 / questions;
        const auto n = stats::AppendExam({questions, correct, wrong, rate, "00:12:31", "00:00:37"});
        ASSERT_TRUE(n);
        history::Note({.record = *n, .kind = Kind::Exam, .unite = unite, .konu = konu, .questions = questions,
                       .correct = correct, .wrong = wrong, .rate = rate, .totalTime = "00:12:31",
                       .unitName = std::move(unitName), .topicName = std::move(topicName)});
    }
};

}  // namespace

TEST_F(TestHistory, RecordsComeNewestFirstWithTheirLinesAndOlderOnesAsStored) {
    // Two records from before the history, then two tests that keep lines.
    ov::Prefs().SetString("istatistik", "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37");
    FinishExam(3, 2, 20, 15, 4, "Sayılar", "Temel Kavramlar");
    FinishExam(12, 0, 20, 10, 10);
    const std::vector<history::PastTest> past = history::NewestFirst();
    ASSERT_EQ(past.size(), 4u);
    EXPECT_EQ(past[0].number, 4);
    ASSERT_TRUE(past[0].detail);
    EXPECT_EQ(past[0].detail->unite, 12);
    ASSERT_TRUE(past[1].detail);
    EXPECT_EQ(past[1].detail->when, "2026-12-25 14:05");
    EXPECT_EQ(past[1].detail->topicName, "Temel Kavramlar");
    EXPECT_FALSE(past[2].detail);
    EXPECT_EQ(past[2].fields[0], "20");
    EXPECT_FALSE(past[3].detail);
    EXPECT_EQ(past[3].fields[5], "00:25\n");
    // The statistics value is what the records alone make.
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37"
                                                   "*20|15|4|75|00:12:31|00:00:37*20|10|10|50|00:12:31|00:00:37");
}

TEST_F(TestHistory, ALineIsShownOnlyAgainstTheRecordItWasWrittenFor) {
    FinishExam(3, 2, 20, 15, 4);
    // A line that outlived its record (a clear cut short) names record 1 with other counts.
    ov::Prefs().DeleteKey("istatistik");
    stats::AppendExam({10, 2, 8, 20, "00:01:00", "00:00:06"});
    std::vector<history::PastTest> past = history::NewestFirst();
    ASSERT_EQ(past.size(), 1u);
    EXPECT_FALSE(past[0].detail);
    // Clearing takes the lines with the records, so the next test starts clean.
    stats::Clear();
    EXPECT_FALSE(ov::Prefs().HasKey(std::string(history::kKey)));
    FinishExam(4, 1, 10, 9, 1);
    past = history::NewestFirst();
    ASSERT_EQ(past.size(), 1u);
    ASSERT_TRUE(past[0].detail);
    EXPECT_EQ(past[0].detail->unite, 4);
}

TEST_F(TestHistory, NamesHoldingTheSeparatorsComeBackAsWritten) {
    FinishExam(1, 1, 10, 5, 5, "Kesirler | 100% \n yeni", "A|B%7C");
    ASSERT_EQ(history::Read().size(), 1u);
    EXPECT_EQ(history::Read()[0].unitName, "Kesirler | 100% \n yeni");
    EXPECT_EQ(history::Read()[0].topicName, "A|B%7C");
    // A damaged line is skipped; the good one stays.
    ov::Prefs().SetString(std::string(history::kKey), ov::Prefs().GetString(std::string(history::kKey)) + "\n3|x");
    EXPECT_EQ(history::Read().size(), 1u);
}

TEST_F(TestHistory, WordsForEachKindOfTest) {
    struct Case {
        Entry entry;
        std::string title, place;
    } cases[] = {
        {{.kind = Kind::Practice, .unite = 3, .konu = 2, .unitName = "Sayılar", .topicName = "Kümeler"},
         "Test · Ünite 3 · Konu 2", "Sayılar › Kümeler"},
        {{.kind = Kind::Exam, .unite = 10, .konu = 1, .unitName = "Geometri"}, "Sınav · Ünite 10 · Konu 1", "Geometri"},
        {{.kind = Kind::Practice, .unite = 12, .questions = 20}, "Hızlı Test · 20 Soru", "Tüm ünitelerden karışık"},
        {{.kind = Kind::Exam, .unite = 13, .questions = 30}, "Deneme Sınavı · 30 Soru", "Tüm ünitelerden karışık"},
        {{.kind = Kind::Practice, .unite = 14}, "Yanlışlarım", "Yanlış cevapladığınız sorular"},
        {{.kind = Kind::Exam, .unite = 15, .questions = 40}, "TYT Denemesi · 40 Soru",
         "Tüm ünitelerden, sınavdaki ağırlıklarıyla"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(history::Title(c.entry), c.title);
        EXPECT_EQ(history::Place(c.entry), c.place);
    }
    EXPECT_EQ(history::When({.when = "2026-12-05 09:07", .totalTime = "00:04:12"}), "05.12.2026 09:07 · 00:04:12");
}

// The net is the line's last field; lines from before it was kept still read,
// their net worked out from their counts.
TEST_F(TestHistory, TheLineKeepsTheNetAndOlderLinesWithoutItStillRead) {
    FinishExam(15, 1, 40, 30, 7);
    const std::string line = ov::Prefs().GetString(std::string(history::kKey));
    EXPECT_EQ(line, "1|2026-12-25 14:05|sinav|15|1|40|30|7|75|00:12:31|||28.25");
    ASSERT_EQ(history::Read().size(), 1u);
    EXPECT_EQ(history::Read()[0].net, 113);

    const std::string older = "2|2026-12-20 10:00|sinav|3|2|20|13|5|65|00:12:31|Sayılar|Kümeler";
    ov::Prefs().SetString(std::string(history::kKey), line + "\n" + older + "\n" + older + "|12,5");
    const std::vector<Entry> read = history::Read();
    ASSERT_EQ(read.size(), 2u) << "a net that does not read makes a damaged line";
    EXPECT_EQ(read[1].net, std::nullopt);
    EXPECT_EQ(history::NetOf(read[1]), 4 * 13 - 5);
    EXPECT_EQ(read[1].topicName, "Kümeler");
}
