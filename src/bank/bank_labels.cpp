// Unit and topic labels for the browser's buttons.
#include "bank/bank_labels.h"

#include <map>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "platform/engine/class_library.h"

namespace ov::bank {
namespace {

std::string NameOf(const xml::Node& entry) { return entry.Child(kNameElement).TextContent(); }

// The entry's own number when it has a readable one, else `fallback`.
int NumberOf(const xml::Node& entry, int fallback) {
    const xml::Node number = entry.Child(kNumberElement);
    if (number.IsNull()) return fallback;
    return TryParseInt(number.TextContent()).value_or(fallback);
}

}  // namespace

std::vector<UnitLabel> ReadUnitLabels(std::string_view unitListText) {
    const std::string file = FileName(BankFile::UnitList);
    const xml::Document doc = ParseBankText(unitListText, file);
    const xml::NodeList units = IndexUnits(doc);
    std::vector<UnitLabel> labels;
    for (std::size_t i = 0; i < units.Count(); ++i) {
        const xml::Node unit = units.At(i);
        labels.push_back({NumberOf(unit, static_cast<int>(i) + 1), NameOf(unit)});
    }
    return labels;
}

std::vector<TopicLabel> ReadTopicLabels(std::string_view topicListText) {
    const std::string file = FileName(BankFile::TopicList);
    const xml::Document doc = ParseBankText(topicListText, file);
    const xml::NodeList topics = IndexTopics(doc);
    std::vector<TopicLabel> labels;
    std::map<int, int> perUnit;
    for (std::size_t i = 0; i < topics.Count(); ++i) {
        const xml::Node topic = topics.At(i);
        const std::optional<int32_t> unit = TopicUnit(topic, {file, static_cast<int>(i), "topic"});
        if (!unit) continue;
        const int place = ++perUnit[*unit];
        labels.push_back({*unit, NumberOf(topic, place), NameOf(topic)});
    }
    return labels;
}

std::vector<TopicLabel> TopicsOfUnit(const std::vector<TopicLabel>& topics, int unit) {
    std::vector<TopicLabel> ofUnit;
    for (const TopicLabel& topic : topics) {
        if (topic.unit == unit) ofUnit.push_back(topic);
    }
    return ofUnit;
}

}  // namespace ov::bank
