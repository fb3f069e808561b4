// Shared read helpers of the bank readers; the only place their warnings are worded.
#include "bank/bank_read.h"

#include <array>

#include "bank/bank_files.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"

namespace ov::bank {
namespace {

constexpr std::array<std::string_view, kQuestionChildCount> kChildNames = {
    "unite", "konu", "soru", "cevapA", "cevapB", "cevapC", "cevapD", "cevapE", "cevap", "image"};

std::string Quoted(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string out = "\"";
    out.append(text.substr(0, kMax));
    if (text.size() > kMax) out += "...";
    return out + "\"";
}

}  // namespace

void WarnBadInput(const ReadPlace& place, std::string_view element, std::string_view reason) {
    std::string line = "bank " + place.file;
    if (place.index >= 0) line += ", " + std::string(place.entry) + " " + std::to_string(place.index);
    if (!element.empty()) line += ", element " + std::string(element);
    line += ": ";
    line += reason;
    Log::Warning(line);
}

std::string_view ChildName(QuestionChild child) {
    const int position = static_cast<int>(child);
    if (position < 1 || position > kQuestionChildCount) return {};
    return kChildNames[position - 1];
}

QuestionChild OptionChild(int option) {
    return static_cast<QuestionChild>(static_cast<int>(QuestionChild::CevapA) + option - 1);
}

xml::Document ParseBankText(std::string_view text, std::string_view file) {
    xml::Document doc;
    const xml::ParseResult result = doc.Parse(text);
    if (!result) {
        WarnBadInput({std::string(file), -1}, {},
                     "not readable XML at line " + std::to_string(result.position.line) + ", column " +
                         std::to_string(result.position.column) + ": " + result.message);
    }
    return doc;
}

std::size_t CountQuestions(const xml::Document& doc) { return doc.Select(kQuestionCountPath).Count(); }
xml::NodeList IndexQuestions(const xml::Document& doc) { return doc.Select(kQuestionIndexPath); }
std::size_t CountUnits(const xml::Document& doc) { return doc.Select(kUnitCountPath).Count(); }
xml::NodeList IndexUnits(const xml::Document& doc) { return doc.Select(kUnitIndexPath); }
std::size_t CountTopics(const xml::Document& doc) { return doc.Select(kTopicCountPath).Count(); }
xml::NodeList IndexTopics(const xml::Document& doc) { return doc.Select(kTopicIndexPath); }

xml::Node EntryAt(const xml::NodeList& entries, int index, const ReadPlace& place) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.Count()) {
        WarnBadInput({place.file, index, place.entry}, {},
                     "no such entry: the file has " + std::to_string(entries.Count()) + " entries");
        return {};
    }
    return entries.At(static_cast<std::size_t>(index));
}

xml::Node ChildAtPosition(const xml::Node& question, QuestionChild position, const ReadPlace& place) {
    xml::Node node = question.FirstChild();
    for (int i = 1; i < static_cast<int>(position) && node; ++i) node = node.NextSibling();
    if (node.IsNull()) {
        WarnBadInput(place, ChildName(position),
                     "missing: the question has fewer than " + std::to_string(static_cast<int>(position)) +
                         " child nodes");
    }
    return node;
}

xml::Node ChildByName(const xml::Node& question, QuestionChild child, const ReadPlace& place) {
    xml::Node node = question.Child(ChildName(child));
    if (node.IsNull()) WarnBadInput(place, ChildName(child), "missing");
    return node;
}

std::optional<int32_t> ReadInt(std::string_view text, std::string_view element, const ReadPlace& place) {
    std::optional<int32_t> value = TryParseInt(text);
    if (!value) WarnBadInput(place, element, "not an integer: " + Quoted(text));
    return value;
}

std::optional<int32_t> TopicUnit(const xml::Node& topic, const ReadPlace& place) {
    const xml::Node first = topic.FirstChild();
    if (first.IsNull()) {
        WarnBadInput(place, kTopicElement, "has no child holding the unit number");
        return std::nullopt;
    }
    return ReadInt(first.InnerMarkup(), first.Kind() == xml::NodeKind::Element ? first.Name() : "first child", place);
}

}  // namespace ov::bank
