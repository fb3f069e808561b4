// A mock exam's result per unit: how many of its questions each unit had and
// how many of them were answered right, wrong or left blank, with their net.
#pragma once
#include <string>
#include <vector>

#include "stats/net.h"

namespace ovelta::deneme {

struct UnitResult {
    int unit = 0;
    int questions = 0, correct = 0, wrong = 0, blank = 0;
    int net() const { return ovelta::stats::NetQuarters(correct, wrong); }   // in quarters
    bool operator==(const UnitResult&) const = default;
};

// By unit number, from each exam position's unit, given answer ("0" blank) and
// correct answer number, scored as the exam's finish scores them.
std::vector<UnitResult> ByUnit(const std::vector<int>& units, const std::vector<std::string>& given,
                               const std::vector<std::string>& answers);

}  // namespace ovelta::deneme
