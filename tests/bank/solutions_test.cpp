// Worked solutions: the file read and written back, a question finding its own
// solution (and never another's), stale entries named once, and the shipped file
// keyed to the shipped bank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bank/bank_check.h"
#include "bank/bank_read.h"
#include "bank/solutions.h"
#include "platform/engine/log.h"

namespace ov::bank {
namespace {

std::string SolutionFixtureQuestion(const std::string& text, const std::string& right) {
    return "<question><unite>1</unite><konu>1</konu><soru>" + text + "</soru><cevapA>" + right +
           "</cevapA><cevapB>2</cevapB><cevapC>3</cevapC><cevapD>4</cevapD><cevapE>5</cevapE><cevap>1</cevap>"
           "<image></image></question>";
}

std::string SolutionFixtureBank(const std::vector<std::string>& questions) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>";
    for (const std::string& q : questions) text += q;
    return text + "</questions>";
}

std::vector<std::string> SolutionWarnings() {
    std::vector<std::string> out;
    for (const LogLine& line : Log::TakeRecorded())
        if (line.level == LogLevel::Warning) out.push_back(line.text);
    return out;
}

TEST(Solutions, WrittenEntriesReadBackAsTheyWere) {
    const std::vector<SolutionEntry> entries = {
        {{"unite3.xml", 0, "0123456789abcdef"}, {"63 = 3² · 7 & 99 = 3² · 11 <olur>.[br][b]EBOB[/b] = 9.", ""}},
        {{"unite10.xml", 27, "fedcba9876543210"}, {"Alan = 108 cm².", "geo/ucgen_1.png"}},
    };
    EXPECT_EQ(ReadSolutions(WriteSolutions(entries)), entries);
    EXPECT_TRUE(ReadSolutions(WriteSolutions({})).empty());
}

TEST(Solutions, AMalformedEntryIsSkippedWithItsPlaceAndReason) {
    struct Case {
        const char* entry;
        const char* warning;
    } cases[] = {
        {"<sira>0</sira><iz>0123456789abcdef</iz><metin>a</metin>", "solution 0, element dosya"},
        {"<dosya>unite1.xml</dosya><sira>x</sira><iz>0123456789abcdef</iz><metin>a</metin>", "element sira"},
        {"<dosya>unite1.xml</dosya><sira>-1</sira><iz>0123456789abcdef</iz><metin>a</metin>", "below 0"},
        {"<dosya>unite1.xml</dosya><sira>0</sira><iz>0123</iz><metin>a</metin>", "element iz"},
        {"<dosya>unite1.xml</dosya><sira>0</sira><iz>0123456789abcdef</iz><metin></metin>", "element metin"},
    };
    Log::TakeRecorded();
    for (const Case& c : cases) {
        const std::string text = std::string("<cozumler><cozum>") + c.entry +
                                 "</cozum><cozum><dosya>unite2.xml</dosya><sira>4</sira>"
                                 "<iz>0123456789abcdef</iz><metin>b</metin></cozum></cozumler>";
        const auto read = ReadSolutions(text);
        ASSERT_EQ(read.size(), 1u) << c.entry;
        EXPECT_EQ(read[0].question.file, "unite2.xml");
        const auto warnings = SolutionWarnings();
        ASSERT_EQ(warnings.size(), 1u) << c.entry;
        EXPECT_NE(warnings[0].find("bank cozumler.xml"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
}

TEST(Solutions, AQuestionFindsItsOwnSolutionHereOrInAnotherFileNeverAChangedOnes) {
    const std::string unit =
        SolutionFixtureBank({SolutionFixtureQuestion("1 + 1 kaçtır?", "2"), SolutionFixtureQuestion("2 + 2 kaçtır?", "4")});
    const SolutionIndex index(EntriesFor("unite1.xml", unit, {{0, {"1 + 1 = 2.", ""}}, {1, {"2 + 2 = 4.", ""}}}));
    ASSERT_EQ(index.entries().size(), 2u);
    const QuestionRef first = index.entries()[0].question;
    const QuestionRef second = index.entries()[1].question;

    ASSERT_NE(index.Find(first), nullptr);
    EXPECT_EQ(index.Find(first)->text, "1 + 1 = 2.");
    // The same question in the all-questions file, at another index.
    ASSERT_NE(index.Find({"hepsi.xml", 917, second.fingerprint}), nullptr);
    EXPECT_EQ(index.Find({"hepsi.xml", 917, second.fingerprint})->text, "2 + 2 = 4.");

    // The question at index 1 changed: its old solution is not shown, and the entry is stale.
    const std::string changed =
        SolutionFixtureBank({SolutionFixtureQuestion("1 + 1 kaçtır?", "2"), SolutionFixtureQuestion("2 + 3 kaçtır?", "5")});
    const xml::Document doc = ParseBankText(changed, "unite1.xml");
    const QuestionRef now = RefOf("unite1.xml", 1, IndexQuestions(doc).At(1));
    EXPECT_EQ(index.Find(now), nullptr);
    const auto stale = index.StaleIn("unite1.xml", IndexQuestions(doc));
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0]->question.index, 1);
    Log::TakeRecorded();
    EXPECT_EQ(WarnStaleSolutions(index, "unite1.xml", IndexQuestions(doc)), 1);
    EXPECT_EQ(SolutionWarnings().size(), 1u);
    // A file the entries are not keyed to has no stale entries of its own.
    EXPECT_TRUE(index.StaleIn("hepsi.xml", IndexQuestions(doc)).empty());

    EXPECT_EQ(SolutionIndex().Find(first), nullptr);
    EXPECT_TRUE(EntriesFor("unite1.xml", unit, {{2, {"x", ""}}, {0, {"", ""}}}).empty());
}

std::string ShippedSolutionsFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Solutions, TheShippedSolutionsKeyTheShippedQuestionsAndTheirCopiesInHepsi) {
    const SolutionIndex index(ReadSolutions(ShippedSolutionsFile(std::string(kSolutionsFile))));
    ASSERT_FALSE(index.empty());
    std::size_t keyed = 0;
    for (int unit = 1; unit <= 10; ++unit) {
        const std::string file = "unite" + std::to_string(unit) + ".xml";
        const xml::Document doc = ParseBankText(ShippedSolutionsFile(file), file);
        EXPECT_TRUE(index.StaleIn(file, IndexQuestions(doc)).empty()) << file;
        for (const SolutionEntry& e : index.entries()) keyed += e.question.file == file;
    }
    EXPECT_EQ(keyed, index.entries().size());
    const xml::Document all = ParseBankText(ShippedSolutionsFile("hepsi.xml"), "hepsi.xml");
    const xml::NodeList questions = IndexQuestions(all);
    std::size_t found = 0;
    for (std::size_t i = 0; i < questions.Count(); ++i)
        found += index.Find(RefOf("hepsi.xml", int(i), questions.At(i))) != nullptr;
    EXPECT_EQ(found, index.entries().size());
}

TEST(Solutions, TheCheckNamesEveryEntryThatNamesNoQuestionAsItIsNow) {
    const std::string unit =
        SolutionFixtureBank({SolutionFixtureQuestion("1 + 1 kaçtır?", "2"), SolutionFixtureQuestion("2 + 2 kaçtır?", "4")});
    std::vector<SolutionEntry> entries = EntriesFor("unite1.xml", unit, {{0, {"1 + 1 = 2.", ""}}, {1, {"2 + 2 = 4.", ""}}});
    entries[1].question.fingerprint = "0123456789abcdef";                                  // changed since
    entries.push_back({{"unite1.xml", 7, entries[0].question.fingerprint}, {"x", ""}});   // past the file
    entries.push_back({{"unite9.xml", 0, entries[0].question.fingerprint}, {"x", ""}});   // a file not there
    BankTexts texts;
    texts.units[0] = unit;
    texts.solutions = WriteSolutions(entries);
    const CheckReport report = CheckBankTexts(texts, "b", {}, [](std::string_view) { return PictureVerdict{}; });
    std::vector<std::string> named;
    for (const Finding& f : report.findings)
        if (f.file == "b/cozumler.xml") {
            EXPECT_EQ(f.severity, Severity::Warning);
            named.push_back(f.reason.substr(0, f.reason.find(',')));
        }
    EXPECT_EQ(named, (std::vector<std::string>{"solution 2 names question 1 of unite1.xml",
                                               "solution 3 names question 7 of unite1.xml",
                                               "solution 4 names question 0 of unite9.xml"}));
}


TEST(Solutions, TheCheckNamesASkippedEntryAndCountsEntriesAsTheFileHoldsThem) {
    const std::string unit = SolutionFixtureBank({SolutionFixtureQuestion("1 + 1 kaçtır?", "2")});
    std::vector<SolutionEntry> entries = EntriesFor("unite1.xml", unit, {{0, {"1 + 1 = 2.", ""}}});
    entries.push_back({{"unite1.xml", 3, entries[0].question.fingerprint}, {"x", ""}});   // past the file
    std::string text = WriteSolutions(entries);
    // A broken entry first: the reader skips it, the check names it and counts it.
    const std::string broken = "  <cozum>\n    <dosya>unite1.xml</dosya>\n    <sira>bir</sira>\n  </cozum>\n";
    text.insert(text.find("  <cozum>"), broken);
    BankTexts texts;
    texts.units[0] = unit;
    texts.solutions = text;
    const CheckReport report = CheckBankTexts(texts, "b", {}, [](std::string_view) { return PictureVerdict{}; });
    const std::vector<std::string> expected = {
        "b/cozumler.xml:3: warning: solution 1: its <sira> is missing or not valid (\"bir\")",
        "b/cozumler.xml:14: warning: solution 3 names question 3 of unite1.xml, which is not there"};
    std::vector<std::string> found;
    for (const Finding& f : report.findings)
        if (f.file == "b/cozumler.xml") found.push_back(FormatFinding(f));
    ASSERT_EQ(found.size(), expected.size()) << text;
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].rfind(expected[i], 0), 0u) << found[i];
    Log::TakeRecorded();
}

}  // namespace
}  // namespace ov::bank
