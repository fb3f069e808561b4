// The mistakes store's value: remembering keeps first-noted order and one entry
// per question, a damaged or foreign line is skipped, and the statistics value
// is never touched; the progress values beside it. Over a fresh in-memory
// preferences store per test.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/preferences.h"
#include "stats/mistakes_store.h"
#include "stats/stats_store.h"
#include "stats/topic_progress.h"

namespace mistakes = ovelta::mistakes;

namespace {

class MistakesStore : public ::testing::Test {
protected:
    void SetUp() override { ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:")); }
    static std::string key() { return std::string(mistakes::kKey); }
};

const char* const kBank =
    "<questions>"
    "<question><unite>1</unite><konu>1</konu><soru>Bir</soru><cevap>1</cevap></question>"
    "<question><unite>1</unite><konu>1</konu><soru>İki</soru><cevap>2</cevap></question>"
    "<question><unite>1</unite><konu>2</konu><soru>Üç</soru><cevap>3</cevap></question>"
    "</questions>";

}  // namespace

TEST_F(MistakesStore, NotesEachQuestionOnceInFirstNotedOrder) {
    mistakes::NoteWrong("unite1.xml", kBank, {2, 0});
    mistakes::NoteWrong("unite1.xml", kBank, {0, 1, 7});   // 7 is past the file's end: not noted
    const auto entries = mistakes::Read();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].index, 2);
    EXPECT_EQ(entries[1].index, 0);
    EXPECT_EQ(entries[2].index, 1);
    EXPECT_NE(entries[0].fingerprint, entries[1].fingerprint);
    EXPECT_EQ(entries[0].fingerprint.size(), 16u);
    EXPECT_FALSE(ov::Prefs().HasKey(std::string(ovelta::stats::kKey)));
}

TEST_F(MistakesStore, SkipsDamagedLinesAndNamesOnlyQuestionFiles) {
    ov::Prefs().SetString(key(),
                          "unite1.xml|0|0123456789abcdef|1\n"
                          "../../etc/passwd|0|0123456789abcdef|0\n"
                          "uniteler.xml|0|0123456789abcdef|0\n"
                          "hepsi.xml|x|0123456789abcdef|0\n"
                          "hepsi.xml|3|0123456789abcdef\n"
                          "hepsi.xml|-1|0123456789abcdef|0\n"
                          "hepsi.xml|4||0\n"
                          "hepsi.xml|5|fedcba9876543210|0");
    const auto entries = mistakes::Read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (mistakes::Entry{"unite1.xml", 0, "0123456789abcdef", 1}));
    EXPECT_EQ(entries[1], (mistakes::Entry{"hepsi.xml", 5, "fedcba9876543210", 0}));
}

// Progress per topic: a question once right stays right, a topic keeps its best
// rate, and a damaged line is skipped.
TEST_F(MistakesStore, ProgressKeepsRightOnceAndTheBestRate) {
    namespace progress = ovelta::progress;
    progress::NoteAnswers("unite1.xml", kBank, {{0, true}, {1, false}});
    progress::NoteAnswers("unite1.xml", kBank, {{0, false}, {1, false}, {2, true}});
    const std::string seen = ov::Prefs().GetString(std::string(progress::kSeenKey));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 2) << seen;
    int right = 0;
    for (std::size_t at = seen.find("|1"); at != std::string::npos; at = seen.find("|1", at + 1)) ++right;
    EXPECT_EQ(right, 2) << seen;   // questions 0 and 2

    ov::Prefs().SetString(std::string(progress::kBestKey), "1|2|40\nx|y\n3|1|70");
    progress::NoteTopicRate(1, 2, 30);
    progress::NoteTopicRate(1, 1, 55);
    progress::NoteTopicRate(3, 1, 90);
    EXPECT_EQ(ov::Prefs().GetString(std::string(progress::kBestKey)), "1|1|55\n1|2|40\n3|1|90");
}
