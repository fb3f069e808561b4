// Scoring a mock exam per unit.
#include "exam/unit_breakdown.h"

#include <map>

namespace ovelta::deneme {

std::vector<UnitResult> ByUnit(const std::vector<int>& units, const std::vector<std::string>& given,
                               const std::vector<std::string>& answers) {
    std::map<int, UnitResult> byUnit;
    for (size_t p = 0; p < units.size() && p < given.size() && p < answers.size(); ++p) {
        UnitResult& u = byUnit[units[p]];
        u.unit = units[p];
        ++u.questions;
        if (given[p] == "0")
            ++u.blank;
        else if (given[p] == answers[p])
            ++u.correct;
        else
            ++u.wrong;
    }
    std::vector<UnitResult> out;
    for (const auto& [unit, result] : byUnit) out.push_back(result);
    return out;
}

}  // namespace ovelta::deneme
