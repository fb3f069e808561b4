// The mock exam's draw and countdown, on the shipped bank and on small pools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bank/bank_read.h"
#include "bank/deneme_weights.h"
#include "exam/deneme_clock.h"
#include "exam/deneme_draw.h"
#include "platform/engine/class_library.h"

namespace ovelta::deneme {
namespace {

std::string ReadShipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DenemeDraw, TheShippedBankGivesFortyDistinctQuestionsByTheTableWithNoShapeTwice) {
    const ov::xml::Document doc = ov::bank::ParseBankText(ReadShipped("hepsi.xml"), "hepsi.xml");
    const std::vector<Candidate> pool =
        ov::bank::DenemeCandidates(ov::bank::IndexQuestions(doc), int(ov::bank::CountQuestions(doc)), "hepsi.xml");
    const auto table = ov::bank::ReadDenemeWeights(ReadShipped(std::string(ov::bank::kDenemeWeightsFile)));
    ASSERT_TRUE(table);
    std::map<int, const Candidate*> byIndex;
    for (const Candidate& c : pool) byIndex[c.index] = &c;
    for (uint64_t seed : {1u, 7u, 2027u, 99991u}) {
        ov::EngineRandom::Seed(seed);
        const std::vector<int> drawn = Draw(pool, table);
        ASSERT_EQ(drawn.size(), 40u) << seed;
        std::set<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), 40u) << seed;
        std::set<std::string> shapes;
        std::map<int, int> perUnit;
        int lastUnit = 0;
        for (int i : drawn) {
            const Candidate& c = *byIndex.at(i);
            EXPECT_TRUE(shapes.insert(c.shape).second) << "seed " << seed << ": shape twice: " << c.shape;
            EXPECT_GE(c.unit, lastUnit) << "units in order";
            lastUnit = c.unit;
            ++perUnit[c.unit];
        }
        for (const ov::bank::UnitShare& s : *table)
            EXPECT_NEAR(perUnit[s.unit], s.questions, 1) << "seed " << seed << ", unit " << s.unit;
    }
    ov::EngineRandom::Seed(1);
    const std::vector<int> first = Draw(pool, table);
    ov::EngineRandom::Seed(2);
    EXPECT_NE(Draw(pool, table), first) << "another seed, another deneme";
}

// A pool of `units` x `topics` topics with `each` questions each, every one of its own shape.
std::vector<Candidate> Pool(int units, int topics, int each, bool oneShape = false) {
    std::vector<Candidate> pool;
    for (int u = 1; u <= units; ++u)
        for (int k = 1; k <= topics; ++k)
            for (int q = 0; q < each; ++q) {
                const int index = int(pool.size());
                pool.push_back({index, u, k, oneShape ? "W # kaçtır?" : "shape " + std::to_string(index)});
            }
    return pool;
}

std::map<std::pair<int, int>, int> PerTopic(const std::vector<Candidate>& pool, const std::vector<int>& drawn) {
    std::map<std::pair<int, int>, int> per;
    for (int i : drawn) ++per[{pool[size_t(i)].unit, pool[size_t(i)].konu}];
    return per;
}

TEST(DenemeDraw, WithoutATableEveryTopicGetsAnEvenShare) {
    ov::EngineRandom::Seed(3);
    const std::vector<Candidate> pool = Pool(3, 4, 10);   // 12 topics: 40 = 4 x 4 + 8 x 3
    const std::vector<int> drawn = Draw(pool, std::nullopt);
    ASSERT_EQ(drawn.size(), 40u);
    const auto per = PerTopic(pool, drawn);
    ASSERT_EQ(per.size(), 12u);
    int fours = 0;
    for (const auto& [topic, n] : per) {
        EXPECT_TRUE(n == 3 || n == 4) << topic.first << "/" << topic.second << ": " << n;
        fours += n == 4;
    }
    EXPECT_EQ(fours, 4);
}

TEST(DenemeDraw, AShortUnitLeavesItsShareToTheOthersAndASmallBankGivesAllItHas) {
    ov::EngineRandom::Seed(4);
    std::vector<Candidate> pool = Pool(2, 1, 30);
    pool.resize(32);   // unit 2 holds 2 questions
    const std::vector<ov::bank::UnitShare> half = {{1, 20}, {2, 20}};
    const std::vector<int> drawn = Draw(pool, half);
    ASSERT_EQ(drawn.size(), 32u);
    EXPECT_EQ(PerTopic(pool, drawn)[std::make_pair(2, 1)], 2);

    // Forty questions of one shape make a deneme of one question.
    EXPECT_EQ(Draw(Pool(2, 2, 10, true), std::nullopt).size(), 1u);
    EXPECT_TRUE(Draw({}, half).empty());
}

TEST(DenemeClock, TheTimeLeftReadsZeroOnlyAtTheLimit) {
    const Countdown fifty(50);
    struct Case {
        double elapsed;
        const char* left;
        bool expired;
    } cases[] = {
        {0, "50:00", false},       {0.4, "50:00", false},   {1.0, "49:59", false},     {59.9996, "49:00", false},
        {2999.2, "00:01", false},  {2999.9999, "00:00", false}, {3000, "00:00", true}, {3600, "00:00", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fifty.LeftText(c.elapsed), c.left) << c.elapsed;
        EXPECT_EQ(fifty.Expired(c.elapsed), c.expired) << c.elapsed;
    }
    EXPECT_EQ(Countdown(60).LeftText(0), "60:00");
    const Countdown none(kNoLimit);
    EXPECT_FALSE(none.Expired(1e9));
    EXPECT_EQ(none.LeftText(10), "");
    EXPECT_EQ(ValidMinutes(40), 40);
    EXPECT_EQ(ValidMinutes(0), 0);
    EXPECT_EQ(ValidMinutes(45), kDefaultMinutes);
    EXPECT_EQ(ChoiceText(60), "60 dk");
    EXPECT_EQ(ChoiceText(0), "Süresiz");
}

}  // namespace
}  // namespace ovelta::deneme
