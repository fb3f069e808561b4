// The mock exam's bank pieces: a question's shape, the weights table and its
// apportioning into whole counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "bank/deneme_weights.h"
#include "bank/question_shape.h"

namespace ov::bank {
namespace {

TEST(QuestionShape, NumbersNamesAndTheirSuffixesDoNotMakeAnotherShape) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Bir musluk boş bir depoyu 9 saatte dolduruyor.[br]5 saat sonra deponun kaçta kaçı boş kalır?",
         "Bir musluk boş bir depoyu 12 saatte dolduruyor.[br]7 saat sonra deponun kaçta kaçı boş kalır?", true},
        {"Ali'nin 3 elması, Ayşe'nin 5 elması var.", "Şule'nin 13 elması, Ümit'in 2 elması var.", true},
        {"1.250 TL'nin %20'si kaçtır?", "3,5 TL'nin %15'i kaçtır?", true},
        {"Şekilde m(BOC) = 39°'dir.", "Şekilde m(AOD) = 120°'dir.", true},
        {"x + 3 = 7 ise x kaçtır?", "x - 3 = 7 ise x kaçtır?", false},
        {"Bir musluk boş bir depoyu 9 saatte dolduruyor.", "Bir musluk dolu bir depoyu 9 saatte boşaltıyor.", false},
        {"2x kaçtır?", "2y kaçtır?", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestionShape(c.a) == QuestionShape(c.b), c.same) << c.a << " | " << c.b << "\n"
                                                                     << QuestionShape(c.a) << "\n"
                                                                     << QuestionShape(c.b);
    EXPECT_EQ(QuestionShape("Ali'nin 3 elması"), "W # elması");
    EXPECT_EQ(QuestionShape("İki sayının toplamı 1.250'dir."), "W sayının toplamı #.");
}

std::string ShippedTable() {
    std::ifstream in(std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank" / std::string(kDenemeWeightsFile));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DenemeWeights, TheShippedTableGivesEveryUnitItsShareOfForty) {
    const auto shares = ReadDenemeWeights(ShippedTable());
    ASSERT_TRUE(shares);
    ASSERT_EQ(shares->size(), 10u);
    int sum = 0;
    for (std::size_t i = 0; i < shares->size(); ++i) {
        EXPECT_EQ((*shares)[i].unit, int(i) + 1);
        EXPECT_GE((*shares)[i].questions, 1) << "unit " << i + 1;
        sum += (*shares)[i].questions;
    }
    EXPECT_EQ(sum, 40);
    EXPECT_EQ(Apportion(*shares, 40), *shares);
}

TEST(DenemeWeights, ATableThatCannotBeUsedAsAWholeIsRefused) {
    auto table = [](const std::string& entries, const std::string& root = "denemeAgirliklari") {
        return "<?xml version=\"1.0\"?><" + root + "><kaynak>x</kaynak>" + entries + "</" + root + ">";
    };
    auto entry = [](const std::string& no, const std::string& share) {
        return "<unite><no>" + no + "</no><soruSayisi>" + share + "</soruSayisi></unite>";
    };
    EXPECT_EQ(ReadDenemeWeights(table(entry("3", "2") + entry("10", "0"))),
              (std::vector<UnitShare>{{3, 2}, {10, 0}}));
    const std::string refused[] = {
        "not xml <",
        table(entry("1", "4"), "agirliklar"),
        table(entry("11", "4")),
        table(entry("0", "4")),
        table(entry("1", "-1")),
        table(entry("1", "dört")),
        table(entry("1", "4") + entry("1", "2")),
        table(entry("1", "0") + entry("2", "0")),
        table(""),
        table("<unite><no>1</no></unite>"),
    };
    for (const std::string& t : refused) EXPECT_FALSE(ReadDenemeWeights(t)) << t;
}

TEST(DenemeWeights, SharesBecomeWholeCountsByTheLargestRemainders) {
    EXPECT_EQ(Apportion({{1, 1}, {2, 1}, {3, 1}}, 40), (std::vector<UnitShare>{{1, 14}, {2, 13}, {3, 13}}));
    EXPECT_EQ(Apportion({{1, 3}, {2, 1}}, 10), (std::vector<UnitShare>{{1, 8}, {2, 2}}));   // 7.5 and 2.5
    EXPECT_EQ(Apportion({{5, 0}, {6, 2}}, 40), (std::vector<UnitShare>{{5, 0}, {6, 40}}));
    const std::vector<UnitShare> topics(49, {1, 1});
    const std::vector<UnitShare> counts = Apportion(topics, 40);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0, [](int s, const UnitShare& u) { return s + u.questions; }),
              40);
    EXPECT_EQ(counts[39].questions, 1);
    EXPECT_EQ(counts[40].questions, 0);
    EXPECT_TRUE(Apportion({}, 40).empty());
}

}  // namespace
}  // namespace ov::bank
