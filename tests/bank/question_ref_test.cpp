// Question references: one per asked index in order, none past the file's end,
// and a fingerprint that follows the question's markup, not its place.
#include <gtest/gtest.h>

#include "bank/question_ref.h"
#include "platform/engine/log.h"

TEST(QuestionRef, OnePerIndexInOrderWithTheFingerprintOfTheMarkup) {
    const std::string bank =
        "<questions>"
        "<question><unite>1</unite><konu>1</konu><soru>Bir</soru><cevap>1</cevap></question>"
        "<question><unite>1</unite><konu>1</konu><soru>İki</soru><cevap>2</cevap></question>"
        "</questions>";
    ov::Log::TakeRecorded();
    const auto refs = ov::bank::RefsAt("unite1.xml", bank, {1, 5, 0});
    EXPECT_EQ(ov::Log::TakeRecorded().size(), 1u);   // index 5 is past the end: warned once
    ASSERT_EQ(refs.size(), 3u);
    ASSERT_TRUE(refs[0] && refs[2]);
    EXPECT_FALSE(refs[1]);
    EXPECT_EQ(refs[0]->file, "unite1.xml");
    EXPECT_EQ(refs[0]->index, 1);
    EXPECT_EQ(refs[2]->index, 0);
    EXPECT_EQ(refs[0]->fingerprint.size(), 16u);
    EXPECT_NE(refs[0]->fingerprint, refs[2]->fingerprint);

    // The same question elsewhere (the drill gathers questions into a text of its
    // own) keeps its fingerprint; one changed letter changes it.
    const auto moved = ov::bank::RefsAt(
        "drill", "<questions><question><unite>1</unite><konu>1</konu><soru>Bir</soru><cevap>1</cevap></question></questions>",
        {0});
    const auto changed = ov::bank::RefsAt(
        "drill", "<questions><question><unite>1</unite><konu>1</konu><soru>Bir</soru><cevap>2</cevap></question></questions>",
        {0});
    EXPECT_EQ(moved[0]->fingerprint, refs[2]->fingerprint);
    EXPECT_NE(changed[0]->fingerprint, refs[2]->fingerprint);
    EXPECT_TRUE(ov::bank::RefsAt("unite1.xml", bank, {}).empty());
}
