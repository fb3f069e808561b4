// The bank check over small broken banks: each fixture under tests/tools/fixtures/
// breaks one rule of the base bank and must be reported at its file and line,
// with the right severity; the base bank itself passes clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "bank/bank_check.h"

namespace ov::bank {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(OVELTA_TEST_DATA) / "tools" / "fixtures";

// A question of unit 1, topic 1, for the generated all-questions file.
std::string AllQuestionsFile(int count) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions>\n";
    for (int i = 0; i < count; ++i) {
        text += "  <question><unite>" + std::to_string(i % 10 + 1) +
                "</unite><konu>1</konu><soru>1 + 1 kaçtır?</soru><cevapA>1</cevapA><cevapB>2</cevapB>"
                "<cevapC>3</cevapC><cevapD>4</cevapD><cevapE>5</cevapE><cevap>2</cevap><image></image></question>\n";
    }
    return text + "</questions>\n";
}

// The base bank with a generated hepsi.xml, the fixture's files laid over it and
// `removed` taken out.
fs::path MakeBank(const std::string& fixture, const std::string& removed = {}) {
    // One folder per process: CTest runs the cases of this file side by side.
    const fs::path dir = fs::path(::testing::TempDir()) / ("ovelta_bank_" + fixture + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(kFixtures / "base", dir, fs::copy_options::recursive);
    std::ofstream(dir / "hepsi.xml") << AllQuestionsFile(kMinAllQuestions);
    if (fixture != "base") {
        for (const fs::directory_entry& entry : fs::directory_iterator(kFixtures / fixture)) {
            if (entry.path().extension() == ".xml") {
                fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
            }
        }
    }
    if (!removed.empty()) fs::remove(dir / removed);
    return dir;
}

std::string Dump(const CheckReport& report) {
    std::string out;
    for (const Finding& f : report.findings) out += FormatFinding(f) + "\n";
    return out;
}

TEST(BankCheck, TheBaseBankPassesClean) {
    const CheckReport report = CheckBank(MakeBank("base"));
    EXPECT_TRUE(report.findings.empty()) << Dump(report);
}

struct Case {
    const char* fixture;
    const char* file;
    int line;
    Severity severity;
    const char* reason;   // a part of the reason
    int errors;           // all errors the fixture causes
    const char* removed = "";
};

class BrokenFixture : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenFixture, IsReportedAtItsLine) {
    const Case& c = GetParam();
    const fs::path dir = MakeBank(c.fixture, c.removed);
    const CheckReport report = CheckBank(dir);
    const std::string expectedFile = (dir / c.file).string();
    bool found = false;
    for (const Finding& f : report.findings) {
        found = found || (f.file == expectedFile && f.line == c.line && f.severity == c.severity &&
                          f.reason.find(c.reason) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << c.file << ":" << c.line << " " << c.reason << "\n" << Dump(report);
    EXPECT_EQ(report.Errors(), c.errors) << Dump(report);
}

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenFixture,
    ::testing::Values(
        Case{"root_wrong", "unite1.xml", 2, E, "root element is <sorular>", 1},
        Case{"second_root", "unite1.xml", 15, E, "a second <questions>", 2},
        Case{"question_outside_root", "unite1.xml", 16, E, "outside the children of <questions>", 1},
        Case{"comment_between_children", "unite1.xml", 18, E, "a comment stands before <soru>", 1},
        Case{"text_between_children", "unite1.xml", 19, E, "the text \"yazı\" stands before <cevapA>", 1},
        Case{"child_missing", "unite1.xml", 15, E, "missing <image>", 1},
        Case{"child_misplaced", "unite1.xml", 19, E, "child element 4 is <cevapB>, expected <cevapA>", 1},
        Case{"child_extra", "unite1.xml", 26, E, "extra element <not>", 1},
        Case{"not_an_integer", "unite1.xml", 17, E, "<konu> is not an integer: \"2a\"", 1},
        Case{"cevap_malformed", "unite1.xml", 24, E, "must be exactly 1, 2, 3, 4 or 5", 1},
        Case{"cdata", "unite1.xml", 18, E, "CDATA section", 1},
        Case{"option_ampersand", "unite1.xml", 20, W, "option B holds '&'", 0},
        Case{"option_marker", "unite1.xml", 20, E, "option B holds the exam's marker {C}", 1},
        Case{"answer_names_empty_option", "unite1.xml", 24, W, "names option E, which is empty", 0},
        Case{"options_repeat", "unite1.xml", 21, W, "option C repeats an earlier option", 0},
        Case{"picture_missing", "unite1.xml", 25, W, "picture \"geo/yok.png\" not found", 0},
        Case{"picture_outside_root", "unite1.xml", 25, E, "is refused: it has an empty, \".\" or \"..\" part", 1},
        Case{"question_text_element", "unite1.xml", 18, W, "holds the element <br>", 0},
        Case{"not_utf8", "unite1.xml", 18, E, "not valid UTF-8", 1},
        Case{"not_xml", "unite1.xml", 18, E, "not well-formed XML", 1},
        Case{"all_questions_too_few", "hepsi.xml", 2, E, "holds 2 questions", 1},
        Case{"all_questions_empty_answer", "hepsi.xml", 24, E, "empty <cevap>", 2},
        Case{"unit_file_other_unit", "unite2.xml", 15, W, "a question of unit 3", 0},
        Case{"unit_file_without_its_unit", "unite4.xml", 2, W, "holds no question of unit 4", 0},
        Case{"topic_without_button", "unite1.xml", 15, W, "topic 3 of unit 1 has no topic button", 0},
        Case{"topic_without_questions", "konular.xml", 103, W, "has no question with an answer in unite1.xml", 0},
        Case{"topic_first_child_text", "konular.xml", 8, E, "not an element", 1},
        Case{"topic_without_child", "konular.xml", 8, E, "topic 1 has no child", 1},
        Case{"topic_unit_not_integer", "konular.xml", 9, E, "is not an integer: \"bir\"", 1},
        Case{"topic_number_out_of_order", "konular.xml", 11, W, "<no> is 5 but its place in list order makes it 2", 0},
        Case{"too_many_topics", "konular.xml", 43, E, "topic 9 of unit 1; the browser has only 8 topic buttons", 1},
        Case{"unit_entry_without_child", "uniteler.xml", 3, E, "unit entry 0 has no child node", 1},
        Case{"unit_list_short", "uniteler.xml", 2, W, "lists 9 units", 0},
        Case{"file_missing", "unite7.xml", 1, E, "file is missing", 1, "unite7.xml"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.fixture); });

TEST(BankCheck, TopicButtonsAreAnOption) {
    const fs::path dir = MakeBank("base");
    CheckOptions options;
    options.topicButtons = 1;
    const CheckReport report = CheckBank(dir, options);
    EXPECT_EQ(report.Errors(), 10) << Dump(report);   // topic 2 of every unit
}

TEST(BankCheck, PicturesAreLookedUpInTheBankFirstThenInTheGivenRoots) {
    const fs::path dir = MakeBank("picture_missing");
    const fs::path root = fs::path(::testing::TempDir()) / "ovelta_bank_pictures";
    fs::create_directories(root / "geo");
    std::ofstream(root / "geo" / "yok.png") << "png";
    CheckOptions options;
    options.pictureRoots = {root};
    EXPECT_TRUE(CheckBank(dir, options).findings.empty());
    fs::remove_all(dir / "pictures");
    EXPECT_EQ(CheckBank(dir, options).Warnings(), 1);   // geo/kare.png of unit 10 is gone
}

TEST(BankCheck, FindingsComeInFileOrderThenLineOrderWithTheirFormat) {
    const CheckReport report = CheckBank(MakeBank("unit_file_other_unit"));
    ASSERT_EQ(report.findings.size(), 1u);
    const std::string line = FormatFinding(report.findings[0]);
    EXPECT_NE(line.find("unite2.xml:15: warning: question 1: a question of unit 3"), std::string::npos) << line;

    BankTexts texts;
    texts.topicList = "<konular><konu/></konular>";
    const CheckReport many = CheckBankTexts(texts, "b", {}, {});
    ASSERT_GE(many.findings.size(), 13u);
    EXPECT_EQ(many.findings.front().file, (fs::path("b") / "unite1.xml").string());
    EXPECT_EQ(many.findings.back().file, (fs::path("b") / "konular.xml").string());
}

TEST(BankCheck, AMissingFolderIsOneError) {
    const CheckReport report = CheckBank("/nonexistent/ovelta/bank");
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].reason, "bank folder not found");
}

}  // namespace
}  // namespace ov::bank
