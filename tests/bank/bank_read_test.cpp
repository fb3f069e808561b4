// The bank's shared reading: question-text conversion, picture names, positional
// versus named reads, integer reads and their warnings, and list labels.
#include <gtest/gtest.h>

#include "bank/bank_files.h"
#include "bank/bank_labels.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "platform/engine/log.h"

namespace ov::bank {
namespace {

// Taking the recorded lines also empties the record, so each call returns only the warnings since
// the previous one. Lines of other levels are dropped along the way. The tests below rely on this
// when they count warnings step by step.
std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const LogLine& line : Log::TakeRecorded()) {
        if (line.level == LogLevel::Warning) lines.push_back(line.text);
    }
    return lines;
}

class BankRead : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Lines recorded by earlier tests in the same process are thrown away, so every test
        // counts from zero.
        Log::TakeRecorded();
    }
};

TEST(QuestionText, ConvertsBracketsThenLineBreaks) {
    // Square brackets turn into angle brackets first, and then each <br> becomes a line break:
    // "[[br]]" goes through "<<br>>" to "<\n>". The match is exact, so "<BR>" and "<br />" stay,
    // and entities such as &lt; are left as written.
    const std::pair<const char*, const char*> cases[] = {
        {"A[br]B", "A\nB"},
        {"[b]kaçtır[/b]?", "<b>kaçtır</b>?"},
        {"A<br />B", "A<br />B"},                 // an empty element stays a self-closing tag
        {"satır\nsatır", "satır\nsatır"},
        {"x &lt; y [br][br]", "x &lt; y \n\n"},
        {"[[br]]", "<\n>"},
        {"[BR]", "<BR>"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ConvertQuestionText(in), out) << in;
}

TEST(QuestionText, PictureNameDropsTheExtensionAndRefusesPathsOutsideTheRoot) {
    EXPECT_EQ(PictureName("geo/ucgen_12.png"), "geo/ucgen_12");
    EXPECT_EQ(PictureName("444.jpg"), "444");
    // The ending ".şğü" is 4 characters but 7 bytes in UTF-8; cutting 4 bytes would leave
    // "geo/kare.ş".
    EXPECT_EQ(PictureName("geo/kare.şğü"), "geo/kare");   // characters, not bytes
    // Refused are names with nothing left once the ending is gone, absolute paths, ".." and empty
    // parts, backslashes and drive letters.
    for (const char* bad : {"", ".png", "a", "../x.png", "/etc/x.png", "geo/../../x.png", "a\\b.png", "geo//x.png",
                            "C:x.png"}) {
        EXPECT_FALSE(PictureName(bad).has_value()) << bad;
    }
    // An empty name yields no picture but is no problem either: it is a question without a
    // picture. A caller can so tell it from a name that cannot be used.
    EXPECT_TRUE(PictureNameProblem("").empty());
    EXPECT_FALSE(PictureNameProblem("../x.png").empty());
}

TEST(BankFiles, NamesAndFolder) {
    EXPECT_EQ(FileName(BankFile::Unit, 10), "unite10.xml");
    EXPECT_EQ(AssetPath(BankFile::TopicList), "bank/konular.xml");
    // Ten unit files, hepsi.xml, konular.xml and uniteler.xml.
    EXPECT_EQ(AllFileNames().size(), 13u);
    // Without a folder of its own the bank is looked for in "bank" under the assets; a given
    // folder is taken as it is, with nothing appended.
    EXPECT_EQ(ResolveBankFolder("", "/a/assets"), std::filesystem::path("/a/assets/bank"));
    EXPECT_EQ(ResolveBankFolder("/my/bank", "/a/assets"), std::filesystem::path("/my/bank"));
    EXPECT_EQ(FilePath("/b", BankFile::AllQuestions), std::filesystem::path("/b/hepsi.xml"));
}

// The first question is well formed, with cevapE and image empty. The second has a comment after
// <konu> and an empty <cevap>, which the two ways of reading treat differently.
constexpr const char* kTwoQuestions =
    "<questions>\n"
    "<question><unite>3</unite><konu>2</konu><soru>A[br]B</soru><cevapA>1</cevapA><cevapB>2</cevapB>"
    "<cevapC>3</cevapC><cevapD>4</cevapD><cevapE/><cevap>2</cevap><image/></question>\n"
    "<question><unite>3</unite><konu>2</konu><!-- note --><soru>S</soru><cevapA>x</cevapA><cevapB>y</cevapB>"
    "<cevapC>z</cevapC><cevapD>w</cevapD><cevapE>v</cevapE><cevap/><image>geo/a.png</image></question>\n"
    "</questions>";

TEST_F(BankRead, ACommentBetweenKonuAndSoruShiftsThePositionalRead) {
    const xml::Document doc = ParseBankText(kTwoQuestions, "unite3.xml");
    const xml::NodeList questions = IndexQuestions(doc);
    ASSERT_EQ(CountQuestions(doc), 2u);
    const ReadPlace place{"unite3.xml", 1};
    const xml::Node q = EntryAt(questions, 1, place);
    // The comment counts as a child: unite 0, konu 1, comment 2, soru 3. Position 2 therefore
    // gives the comment, which has no inner markup, and position 3, meant for cevapA, gives the
    // question text.
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::Soru, place).InnerMarkup(), "");
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::CevapA, place).InnerMarkup(), "S");
    // The practice test would take cevapE for the answer and the empty cevap for the picture.
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::Cevap, place).InnerMarkup(), "v");
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::Image, place).InnerMarkup(), "");
    // Reading by name is not affected by the comment and finds the right elements.
    EXPECT_EQ(ChildByName(q, QuestionChild::CevapA, place).TextContent(), "x");
    EXPECT_EQ(ChildByName(q, QuestionChild::Image, place).InnerMarkup(), "geo/a.png");
    // A shifted read still finds a node at each position, so nothing in the log tells of it.
    EXPECT_TRUE(Warnings().empty());
    // A node with fewer children than asked for warns once.
    EXPECT_TRUE(ChildAtPosition(q.FirstChild(), QuestionChild::Konu, place).IsNull());
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(BankRead, FirstQuestionReadsAsTheFormatSays) {
    const xml::Document doc = ParseBankText(kTwoQuestions, "unite3.xml");
    const ReadPlace place{"unite3.xml", 0};
    const xml::Node q = EntryAt(IndexQuestions(doc), 0, place);
    EXPECT_EQ(ReadInt(ChildAtPosition(q, QuestionChild::Unite, place).InnerMarkup(), "unite", place), 3);
    EXPECT_EQ(ConvertQuestionText(ChildAtPosition(q, QuestionChild::Soru, place).InnerMarkup()), "A\nB");
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::CevapE, place).InnerMarkup(), "");
    EXPECT_EQ(ChildAtPosition(q, QuestionChild::Cevap, place).InnerMarkup(), "2");
    // Options are numbered from 1, like the values of <cevap>, so 5 is the last.
    EXPECT_EQ(ChildName(OptionChild(5)), "cevapE");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(BankRead, BadInputLogsOneWarningNamingFileIndexAndElement) {
    const ReadPlace place{"unite4.xml", 12};
    // The text must be a number as a whole: "1a" is refused, not read as 1. Blanks around it and a
    // minus sign are accepted, so the two calls leave one warning.
    EXPECT_FALSE(ReadInt("1a", "konu", place).has_value());
    EXPECT_EQ(ReadInt(" -7 ", "konu", place), -7);
    std::vector<std::string> lines = Warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unite4.xml"), std::string::npos);
    EXPECT_NE(lines[0].find("question 12"), std::string::npos);
    EXPECT_NE(lines[0].find("konu"), std::string::npos);

    const xml::Document doc = ParseBankText(kTwoQuestions, "hepsi.xml");
    EXPECT_TRUE(EntryAt(IndexQuestions(doc), 999, {"hepsi.xml", 999}).IsNull());
    // Only direct children are searched. The <questions> element has none named cevap, though the
    // questions inside it do.
    EXPECT_TRUE(ChildByName(doc.DocumentElement(), QuestionChild::Cevap, {"hepsi.xml", 3}).IsNull());
    lines = Warnings();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("question 999"), std::string::npos);
    EXPECT_NE(lines[1].find("element cevap"), std::string::npos);
}

TEST_F(BankRead, UnreadableTextGivesAnEmptyDocumentAndOneWarningWithTheLine) {
    const xml::Document doc = ParseBankText("<questions>\n<question>\n</questions>", "unite1.xml");
    EXPECT_EQ(CountQuestions(doc), 0u);
    const std::vector<std::string> lines = Warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unite1.xml"), std::string::npos);
    EXPECT_NE(lines[0].find("line 3"), std::string::npos);
}

TEST_F(BankRead, TopicUnitNeedsAnElementFirstChild) {
    const xml::Document doc = ParseBankText(
        "<konular><konu><unite> 4 </unite></konu><konu>4</konu><konu/><konu><unite>x</unite></konu></konular>",
        "konular.xml");
    const xml::NodeList topics = IndexTopics(doc);
    ASSERT_EQ(CountTopics(doc), 4u);
    // The third value of the place is the word the warnings use for the entry; the question tests
    // leave it out and get "question". The blanks around the 4 do no harm.
    EXPECT_EQ(TopicUnit(topics.At(0), {"konular.xml", 0, "topic"}), 4);
    EXPECT_TRUE(Warnings().empty());
    // Refused in turn are bare text, though it is a valid number, an entry with no child, and an
    // element whose text is no number. Warnings are taken inside the loop, so each entry must give
    // exactly one.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(TopicUnit(topics.At(i), {"konular.xml", i, "topic"}).has_value());
        const std::vector<std::string> lines = Warnings();
        ASSERT_EQ(lines.size(), 1u) << i;
        EXPECT_NE(lines[0].find("topic " + std::to_string(i)), std::string::npos) << lines[0];
    }
}

TEST_F(BankRead, LabelsComeFromTheChildrenNoReaderReads) {
    const std::vector<UnitLabel> units = ReadUnitLabels(
        "<uniteler><unite><ad>Sayılar</ad><no>1</no></unite><unite><ad>Bölünebilme</ad></unite></uniteler>");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].name, "Sayılar");
    // This unit has no <no>, so its place in the list supplies the number.
    EXPECT_EQ(units[1].number, 2);

    const std::vector<TopicLabel> topics = ReadTopicLabels(
        "<konular><konu><unite>3</unite><ad>Üslü Sayılar</ad><no>1</no></konu>"
        "<konu><unite>1</unite><ad>Tek ve Çift</ad></konu>"
        "<konu><unite>3</unite><ad>Köklü Sayılar</ad></konu>"
        "<konu>3</konu></konular>");
    EXPECT_EQ(topics.size(), 3u);
    EXPECT_EQ(Warnings().size(), 1u);   // the bare-text entry
    const std::vector<TopicLabel> third = TopicsOfUnit(topics, 3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].name, "Üslü Sayılar");
    // Without <no> a topic is numbered within its unit: this one is third in the list but second
    // in unit 3. For the same reason the topic of unit 1 gets number 1 although it stands second.
    EXPECT_EQ(third[1].number, 2);
    EXPECT_EQ(third[1].name, "Köklü Sayılar");
    EXPECT_EQ(TopicsOfUnit(topics, 1).at(0).number, 1);
}

}  // namespace
}  // namespace ov::bank
