// The bank check of the unit list and the topic list.
#include <map>

#include "bank/bank_files.h"
#include "bank/check_internal.h"
#include "platform/engine/class_library.h"

namespace ov::bank::check {
namespace {

void CheckName(const xml::Node& entry, const std::string& what, const std::string& file, Sink& sink) {
    const xml::Node name = entry.Child(kNameElement);
    if (name.IsNull() || name.TextContent().empty()) {
        sink.Warning(file, LineOf(entry), sink.Say(Message::NoName, {what}));
    }
}

// The entry's <no>, when present, must be its place: the j-th button stores j.
void CheckNumber(const xml::Node& entry, int place, const std::string& what, const std::string& file, Sink& sink) {
    const xml::Node number = entry.Child(kNumberElement);
    if (number.IsNull()) return;
    const std::optional<int32_t> value = TryParseInt(number.TextContent());
    if (!value) {
        sink.Warning(file, LineOf(number), sink.Say(Message::NumberNotInteger, {what, Quote(number.TextContent())}));
    } else if (*value != place) {
        sink.Warning(file, LineOf(number),
                     sink.Say(Message::NumberOutOfOrder, {what, std::to_string(*value), std::to_string(place)}));
    }
}

}  // namespace

TopicListInfo CheckTopicList(std::string_view text, const std::string& file, int topicButtons, Sink& sink) {
    TopicListInfo info;
    std::optional<xml::Document> doc = OpenFile(text, file, kTopicListRoot, kTopicElement, sink);
    if (!doc) return info;
    info.readable = true;
    const xml::NodeList topics = doc->Select(kTopicIndexPath);
    std::map<int, int> perUnit;
    for (std::size_t i = 0; i < topics.Count(); ++i) {
        const xml::Node topic = topics.At(i);
        const std::string what = sink.Say(Message::TopicPrefix, {Counted(static_cast<int>(i))});
        const xml::Node first = topic.FirstChild();
        if (first.IsNull()) {
            sink.Error(file, LineOf(topic), sink.Say(Message::TopicWithoutChild, {what}));
            continue;
        }
        if (first.Kind() != xml::NodeKind::Element) {
            sink.Error(file, LineOf(first), sink.Say(Message::TopicFirstNotElement, {what, DescribeKind(first, sink)}));
            continue;
        }
        const std::string markup = first.InnerMarkup();
        const std::optional<int32_t> unit = TryParseInt(markup);
        if (!unit) {
            sink.Error(file, LineOf(first), sink.Say(Message::TopicUnitNotInteger, {what, first.Name(), Quote(markup)}));
            continue;
        }
        if (*unit < 1 || *unit > kUnitCount) {
            sink.Warning(file, LineOf(first),
                         sink.Say(Message::TopicUnitNoButton, {what, std::to_string(*unit), std::to_string(kUnitCount)}));
        }
        const int place = ++perUnit[*unit];
        if (place == topicButtons + 1) {
            sink.Error(file, LineOf(topic),
                       sink.Say(Message::TooManyTopics, {what, std::to_string(place), std::to_string(*unit),
                                                         std::to_string(topicButtons)}));
        }
        CheckNumber(topic, place, what, file, sink);
        CheckName(topic, what, file, sink);
        info.topics.push_back({static_cast<int>(i), LineOf(topic), *unit, place});
    }
    return info;
}

void CheckUnitList(std::string_view text, const std::string& file, Sink& sink) {
    std::optional<xml::Document> doc = OpenFile(text, file, kUnitListRoot, kUnitElement, sink);
    if (!doc) return;
    const xml::NodeList units = doc->Select(kUnitIndexPath);
    for (std::size_t i = 0; i < units.Count(); ++i) {
        const xml::Node unit = units.At(i);
        const std::string what = sink.Say(Message::UnitEntryPrefix, {Counted(static_cast<int>(i))});
        if (unit.FirstChild().IsNull()) {
            sink.Error(file, LineOf(unit), sink.Say(Message::UnitEntryEmpty, {what}));
            continue;
        }
        CheckNumber(unit, static_cast<int>(i) + 1, what, file, sink);
        CheckName(unit, what, file, sink);
    }
    if (units.Count() != static_cast<std::size_t>(kUnitCount)) {
        sink.Warning(file, LineOf(doc->DocumentElement()),
                     sink.Say(units.Count() == 1 ? Message::UnitListCountOne : Message::UnitListCount,
                              {std::to_string(units.Count()), std::to_string(kUnitCount)}));
    }
}

}  // namespace ov::bank::check
