// Fuzz target for the bank: the XML reader, the readers' shared helpers and the
// bank check must neither crash nor hang on any file. The first byte picks what
// the rest of the input is: a text walked the way the readers walk it, or one of
// the bank's files, checked together with a small valid bank for the others.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bank/bank_check.h"
#include "bank/bank_labels.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "platform/engine/log.h"
#include "platform/xml/document.h"

namespace {

const char kQuestion[] =
    "<question><unite>1</unite><konu>1</konu><soru>A[br]B</soru><cevapA>1</cevapA><cevapB>2</cevapB>"
    "<cevapC>3</cevapC><cevapD>4</cevapD><cevapE/><cevap>2</cevap><image>geo/a.png</image></question>";

std::string QuestionFile(int unit) {
    std::string q = kQuestion;
    q.replace(q.find("<unite>1") + 7, 1, std::to_string(unit));
    return "<questions>" + q + q + "</questions>";
}

// Walks a document the way the practice test, the exam and the browser do.
void Walk(std::string_view text) {
    const ov::xml::Document doc = ov::bank::ParseBankText(text, "fuzz.xml");
    const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);
    const std::size_t count = ov::bank::CountQuestions(doc);
    for (std::size_t i = 0; i < count + 1 && i < 64; ++i) {
        const ov::bank::ReadPlace place{"fuzz.xml", static_cast<int>(i)};
        const ov::xml::Node q = ov::bank::EntryAt(questions, static_cast<int>(i), place);
        for (int c = 1; c <= ov::bank::kQuestionChildCount; ++c) {
            const auto child = static_cast<ov::bank::QuestionChild>(c);
            const ov::xml::Node byPosition = ov::bank::ChildAtPosition(q, child, place);
            ov::bank::ReadInt(byPosition.InnerMarkup(), ov::bank::ChildName(child), place);
            ov::bank::ConvertQuestionText(byPosition.InnerMarkup());
            const ov::xml::Node byName = ov::bank::ChildByName(q, child, place);
            ov::bank::PictureName(byName.InnerMarkup());
            ov::bank::ReadInt(byName.TextContent(), ov::bank::ChildName(child), place);
        }
    }
    const ov::xml::NodeList topics = ov::bank::IndexTopics(doc);
    for (std::size_t i = 0; i < topics.Count() && i < 64; ++i) {
        ov::bank::TopicUnit(topics.At(i), {"fuzz.xml", static_cast<int>(i), "topic"});
    }
    ov::bank::ReadTopicLabels(text);
    ov::bank::ReadUnitLabels(text);
    doc.Root().InnerMarkup();
    doc.Root().TextContent();
}

void Check(std::uint8_t which, std::string_view text) {
    ov::bank::BankTexts texts;
    for (int unit = 1; unit <= ov::bank::kUnitCount; ++unit) texts.units[unit - 1] = QuestionFile(unit);
    texts.allQuestions = QuestionFile(1);
    texts.unitList = "<uniteler><unite><ad>A</ad></unite></uniteler>";
    texts.topicList = "<konular><konu><unite>1</unite><ad>K</ad><no>1</no></konu></konular>";
    switch (which % 4) {
        case 0: texts.units[which / 4 % ov::bank::kUnitCount] = std::string(text); break;
        case 1: texts.allQuestions = std::string(text); break;
        case 2: texts.unitList = std::string(text); break;
        default: texts.topicList = std::string(text); break;
    }
    ov::bank::CheckOptions options;
    options.topicButtons = 1 + which % 8;
    const ov::bank::CheckReport report = ov::bank::CheckBankTexts(
        texts, "fuzz", options, [](std::string_view name) {
            ov::bank::PictureVerdict verdict;
            verdict.status = static_cast<ov::bank::PictureVerdict::Status>(name.size() % 6);
            return verdict;
        });
    for (const ov::bank::Finding& finding : report.findings) ov::bank::FormatFinding(finding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        ov::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] < 64) {
        Walk(text);
    } else {
        Check(static_cast<std::uint8_t>(data[0] - 64), text);
    }
    ov::Log::TakeRecorded();   // keep the in-memory log from growing across runs
    return 0;
}
