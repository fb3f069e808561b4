// The net: right answers minus a quarter of the wrong ones, in its shown and
// stored forms.
#include <gtest/gtest.h>

#include "stats/net.h"

namespace ovelta::stats {
namespace {

TEST(Net, RightMinusAQuarterOfWrongShownWithTheTurkishComma) {
    struct Case {
        int correct, wrong;
        const char* shown;
        const char* stored;
    } cases[] = {
        {30, 7, "28,25", "28.25"}, {23, 1, "22,75", "22.75"}, {40, 0, "40,00", "40.00"}, {10, 2, "9,50", "9.50"},
        {0, 0, "0,00", "0.00"},    {0, 6, "-1,50", "-1.50"},  {1, 5, "-0,25", "-0.25"},
    };
    for (const Case& c : cases) {
        const int q = NetQuarters(c.correct, c.wrong);
        EXPECT_EQ(FormatNet(q), c.shown) << c.correct << "/" << c.wrong;
        EXPECT_EQ(StoredNet(q), c.stored);
        EXPECT_EQ(ReadStoredNet(c.stored), q) << c.stored;
    }
    EXPECT_EQ(NetLabel(NetQuarters(30, 7)), "Net: 28,25");
}

TEST(Net, StoredTextThatIsNotAWholeNumberOfQuartersReadsAsNone) {
    EXPECT_EQ(ReadStoredNet("30"), 120);
    EXPECT_EQ(ReadStoredNet("28.5"), 114);
    for (const char* bad : {"", "-", "28,25", "28.3", "x", "1.2.3", "28.25 ", "9999999"})
        EXPECT_FALSE(ReadStoredNet(bad)) << bad;
}

}  // namespace
}  // namespace ovelta::stats
