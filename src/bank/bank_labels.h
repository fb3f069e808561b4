// Button labels from the unit and topic lists: the children no reader reads.
// A unit entry is <unite><ad>Sayılar</ad><no>1</no></unite>; a topic entry is
// <konu><unite>1</unite><ad>Temel Kavramlar</ad><no>1</no></konu>, its first child
// holding the unit number. A missing number falls back to the entry's place
// (the j-th topic of a unit is topic j+1); a missing name is "".
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ov::bank {

struct UnitLabel {
    int number = 0;
    std::string name;
};

struct TopicLabel {
    int unit = 0;       // from the entry's first child
    int number = 0;     // the Konu value its button stores
    std::string name;
};

// In list order. Entries without a usable unit number are skipped with one warning.
std::vector<UnitLabel> ReadUnitLabels(std::string_view unitListText);
std::vector<TopicLabel> ReadTopicLabels(std::string_view topicListText);
// The topics of one unit, in list order: entry j lights topic button j.
std::vector<TopicLabel> TopicsOfUnit(const std::vector<TopicLabel>& topics, int unit);

}  // namespace ov::bank
