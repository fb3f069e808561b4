// The mock exam's bank pieces: a question's shape, the weights table, its
// apportioning into whole counts and the bank check of the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "bank/bank_check.h"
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


// hepsi.xml for the check: unit 1 with three shapes, unit 2 with two questions
// of one shape (numbers differ only) and one without a correct option.
std::string DenemePoolFile() {
    const auto q = [](int unit, const std::string& text, const std::string& cevap = "1") {
        return "<question><unite>" + std::to_string(unit) + "</unite><konu>1</konu><soru>" + text +
               "</soru><cevapA>1</cevapA><cevapB>2</cevapB><cevapC>3</cevapC><cevapD>4</cevapD><cevapE>5</cevapE>"
               "<cevap>" + cevap + "</cevap><image></image></question>\n";
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n" + q(1, "x + 3 = 7 ise x kaçtır?") +
           q(1, "x - 3 = 7 ise x kaçtır?") + q(1, "2x kaçtır?") + q(2, "12 elma kaç tanedir?") +
           q(2, "15 elma kaç tanedir?") + q(2, "Armut kaç tanedir?", "") + "</questions>\n";
}

TEST(DenemeWeights, TheCheckNamesAnUnusableTableAndEveryUnitItCannotFill) {
    const auto table = [](const std::string& entries, const std::string& root = "denemeAgirliklari") {
        return "<?xml version=\"1.0\"?>\n<" + root + ">\n" + entries + "</" + root + ">\n";
    };
    const auto entry = [](const std::string& no, const std::string& share) {
        return "  <unite><no>" + no + "</no><soruSayisi>" + share + "</soruSayisi></unite>\n";
    };
    struct Case {
        std::string table;
        std::vector<std::string> expected;   // the findings of the table's file
    } cases[] = {
        {"<denemeAgirliklari>\n<unite></denemeAgirliklari>", {"b/deneme_agirliklari.xml:2: warning: the XML is broken here"}},
        {table(entry("1", "4"), "agirliklar"), {"b/deneme_agirliklari.xml:2: warning: the outermost element is <agirliklar>"}},
        {table(entry("1", "4") + entry("11", "4")),
         {"b/deneme_agirliklari.xml:4: warning: unit entry 2 names unit 11; a bank has units 1 to 10; the mock exam "
          "draws evenly over the bank's topics instead"}},
        {table(entry("1", "4") + entry("1", "2")), {"b/deneme_agirliklari.xml:4: warning: unit entry 2 names unit 1 again"}},
        {table(entry("1", "dört")), {"b/deneme_agirliklari.xml:3: warning: unit entry 1: <soruSayisi> must be a whole number, not \"dört\""}},
        {table(entry("1", "-1")), {"b/deneme_agirliklari.xml:3: warning: unit entry 1: the share <soruSayisi> is -1"}},
        {table(entry("1", "0")), {"b/deneme_agirliklari.xml:2: warning: no unit has a share above 0"}},
        {table("  <unite><no>1</no></unite>\n"), {"b/deneme_agirliklari.xml:3: warning: unit entry 1 has no <soruSayisi>"}},
        // Usable: the shares are weights (a note gives the counts), each count is
        // held against the unit's questions of distinct shapes.
        {table(entry("1", "1") + entry("2", "1") + entry("3", "0") + entry("4", "2")),
         {"b/deneme_agirliklari.xml:2: note: the shares add up to 4, not 40; the mock exam divides its 40 questions in "
          "proportion: unit 1: 10, unit 2: 10, unit 3: 0, unit 4: 20",
          "b/deneme_agirliklari.xml:3: warning: unit 1 is given 10 of the mock exam's 40 questions, but hepsi.xml holds "
          "only 3 of its questions of distinct shapes",
          "b/deneme_agirliklari.xml:4: warning: unit 2 is given 10 of the mock exam's 40 questions, but hepsi.xml holds "
          "only 1 of its questions of distinct shapes",
          "b/deneme_agirliklari.xml:6: warning: unit 4 is given 20 of the mock exam's 40 questions, but hepsi.xml holds "
          "no question of unit 4"}},
    };
    for (const Case& c : cases) {
        BankTexts texts;
        texts.allQuestions = DenemePoolFile();
        texts.denemeWeights = c.table;
        const CheckReport report = CheckBankTexts(texts, "b", {}, [](std::string_view) { return PictureVerdict{}; });
        std::vector<std::string> found;
        for (const Finding& f : report.findings)
            if (f.file == "b/deneme_agirliklari.xml") found.push_back(FormatFinding(f));
        ASSERT_EQ(found.size(), c.expected.size()) << c.table;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i].substr(0, c.expected[i].size()), c.expected[i]) << found[i];
    }
}

}  // namespace
}  // namespace ov::bank
