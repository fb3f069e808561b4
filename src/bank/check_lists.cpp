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
        sink.Warning(file, LineOf(entry), what + " has no <ad> name; its button gets no label from the list");
    }
}

// The entry's <no>, when present, must be its place: the j-th button stores j.
void CheckNumber(const xml::Node& entry, int place, const std::string& what, const std::string& file, Sink& sink) {
    const xml::Node number = entry.Child(kNumberElement);
    if (number.IsNull()) return;
    const std::optional<int32_t> value = TryParseInt(number.TextContent());
    if (!value) {
        sink.Warning(file, LineOf(number), what + ": <no> is not an integer: " + Quote(number.TextContent()));
    } else if (*value != place) {
        sink.Warning(file, LineOf(number),
                     what + ": <no> is " + std::to_string(*value) + " but its place in list order makes it " +
                         std::to_string(place));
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
        const std::string what = "topic " + std::to_string(i);
        const xml::Node first = topic.FirstChild();
        if (first.IsNull()) {
            sink.Error(file, LineOf(topic), what + " has no child; its first child must hold the unit number");
            continue;
        }
        if (first.Kind() != xml::NodeKind::Element) {
            sink.Error(file, LineOf(first),
                       what + ": the first child is " + DescribeKind(first) +
                           ", not an element; its inner markup is empty, so it gives no unit number");
            continue;
        }
        const std::string markup = first.InnerMarkup();
        const std::optional<int32_t> unit = TryParseInt(markup);
        if (!unit) {
            sink.Error(file, LineOf(first), what + ": the unit number <" + first.Name() + "> is not an integer: " + Quote(markup));
            continue;
        }
        if (*unit < 1 || *unit > kUnitCount) {
            sink.Warning(file, LineOf(first), what + " belongs to unit " + std::to_string(*unit) + ", which has no unit button");
        }
        const int place = ++perUnit[*unit];
        if (place == topicButtons + 1) {
            sink.Error(file, LineOf(topic),
                       what + " is topic " + std::to_string(place) + " of unit " + std::to_string(*unit) +
                           "; the browser has only " + std::to_string(topicButtons) + " topic buttons");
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
        const std::string what = "unit entry " + std::to_string(i);
        if (unit.FirstChild().IsNull()) {
            sink.Error(file, LineOf(unit), what + " has no child node; the browser reads its first child");
            continue;
        }
        CheckNumber(unit, static_cast<int>(i) + 1, what, file, sink);
        CheckName(unit, what, file, sink);
    }
    if (units.Count() != static_cast<std::size_t>(kUnitCount)) {
        sink.Warning(file, LineOf(doc->DocumentElement()),
                     "lists " + std::to_string(units.Count()) + " units; the browser has " + std::to_string(kUnitCount) +
                         " unit buttons");
    }
}

}  // namespace ov::bank::check
