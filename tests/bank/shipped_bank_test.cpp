// The bank the app ships: read the way the practice test reads it, it has at least
// 1200 answered questions in hepsi.xml, at least 15 per topic of the topic list in
// the topic's unit file, and uses every feature of the format.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bank/bank_files.h"
#include "bank/bank_labels.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "platform/engine/class_library.h"

namespace ov::bank {
namespace {

const std::filesystem::path kBank = std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank";

std::string Read(const std::string& name) {
    std::ifstream in(kBank / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedBank, AllQuestionsFileHoldsAtLeast1200AnsweredQuestions) {
    const xml::Document doc = ParseBankText(Read("hepsi.xml"), "hepsi.xml");
    const xml::NodeList questions = IndexQuestions(doc);
    ASSERT_GE(CountQuestions(doc), 1200u);
    int four = 0, lineBreaks = 0, bold = 0, pictures = 0;
    for (std::size_t i = 0; i < questions.Count(); ++i) {
        const ReadPlace place{"hepsi.xml", static_cast<int>(i)};
        const xml::Node q = questions.At(i);
        const std::string answer = ChildAtPosition(q, QuestionChild::Cevap, place).InnerMarkup();
        ASSERT_EQ(answer.size(), 1u) << i;
        const int option = ParseInt(answer);
        EXPECT_FALSE(ChildAtPosition(q, OptionChild(option), place).InnerMarkup().empty()) << i;
        const std::string text = ConvertQuestionText(ChildAtPosition(q, QuestionChild::Soru, place).InnerMarkup());
        four += ChildAtPosition(q, QuestionChild::CevapE, place).InnerMarkup().empty();
        lineBreaks += text.find('\n') != std::string::npos;
        bold += text.find("<b>") != std::string::npos;
        pictures += PictureName(ChildAtPosition(q, QuestionChild::Image, place).InnerMarkup()).has_value();
    }
    EXPECT_EQ(four, 0);   // every shipped question has five options
    EXPECT_GT(lineBreaks, 100);
    EXPECT_GT(bold, 50);
    EXPECT_GT(pictures, 100);
}

TEST(ShippedBank, EveryTopicHasAtLeast15QuestionsInItsUnitFile) {
    const std::vector<TopicLabel> topics = ReadTopicLabels(Read("konular.xml"));
    const std::vector<UnitLabel> units = ReadUnitLabels(Read("uniteler.xml"));
    ASSERT_EQ(units.size(), 10u);
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        EXPECT_FALSE(units[unit - 1].name.empty());
        const std::vector<TopicLabel> ofUnit = TopicsOfUnit(topics, unit);
        EXPECT_GE(ofUnit.size(), 3u) << unit;
        EXPECT_LE(ofUnit.size(), 8u) << unit;
        const std::string file = FileName(BankFile::Unit, unit);
        const xml::Document doc = ParseBankText(Read(file), file);
        const xml::NodeList questions = IndexQuestions(doc);
        std::map<int, int> perTopic;
        for (std::size_t i = 0; i < questions.Count(); ++i) {
            const ReadPlace place{file, static_cast<int>(i)};
            const xml::Node q = questions.At(i);
            const int u = ParseInt(ChildAtPosition(q, QuestionChild::Unite, place).InnerMarkup());
            const int k = ParseInt(ChildAtPosition(q, QuestionChild::Konu, place).InnerMarkup());
            if (u == unit && !ChildAtPosition(q, QuestionChild::Cevap, place).InnerMarkup().empty()) ++perTopic[k];
        }
        for (const TopicLabel& topic : ofUnit) {
            EXPECT_FALSE(topic.name.empty());
            EXPECT_GE(perTopic[topic.number], 15) << file << " topic " << topic.number;
        }
    }
}

}  // namespace
}  // namespace ov::bank
