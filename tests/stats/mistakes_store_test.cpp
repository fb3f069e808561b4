// The mistakes store's value: remembering keeps first-noted order and one entry
// per question, a damaged or foreign line is skipped, and the statistics value
// is never touched; over a fresh in-memory preferences store per test.
#include <gtest/gtest.h>

#include "platform/engine/preferences.h"
#include "stats/mistakes_store.h"
#include "stats/stats_store.h"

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
