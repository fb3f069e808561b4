// The study plan's keys: the exam date, the goal and the tally of solved questions per day.
#include "stats/study_plan.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "stats/review_day.h"
#include "stats/stored_fields.h"

namespace ovelta::plan {
namespace {

// Day -> count, from the stored tally; a damaged line is skipped with a warning.
std::map<int, int> ReadTally(const std::string& value) {
    std::map<int, int> tally;
    int lineNo = 0;
    for (std::string_view line : ovelta::stats::SplitFields(value, '\n')) {
        ++lineNo;
        if (line.empty()) continue;
        const auto fields = ovelta::stats::SplitFields(line, '|');
        const auto day = fields.size() == 2 ? review::ReadDate(fields[0]) : std::nullopt;
        const auto count = fields.size() == 2 ? ovelta::stats::ReadNumber(fields[1]) : std::nullopt;
        if (!day || !count || *count < 0) {
            ov::Log::Warning("study_plan.cpp: preference " + std::string(kSolvedKey) + ", line " + std::to_string(lineNo) +
                             ": not \"YYYY-MM-DD|count\", skipped: \"" + std::string(line) + "\"");
            continue;
        }
        tally[*day] += *count;
    }
    return tally;
}

std::string FormatTally(const std::map<int, int>& tally) {
    std::string out;
    for (const auto& [day, count] : tally) {
        if (!out.empty()) out += '\n';
        out += review::DateText(day) + "|" + std::to_string(count);
    }
    return out;
}

}  // namespace

int ExamDay(int today) {
    if (const auto stored = review::ReadDate(ov::Prefs().GetString(std::string(kExamDateKey)))) return *stored;
    const int year = std::stoi(review::DateText(today).substr(0, 4));
    const int thisYear = review::DayOf(year, kExamMonth, kExamDayOfMonth);
    return today <= thisYear ? thisYear : review::DayOf(year + 1, kExamMonth, kExamDayOfMonth);
}

void SetExamDay(int day) {
    ov::Prefs().SetString(std::string(kExamDateKey), review::DateText(day));
}

int Goal() {
    const int stored = ov::Prefs().GetInt(std::string(kGoalKey));
    return stored > 0 ? std::clamp(stored, kMinGoal, kMaxGoal) : kDefaultGoal;
}

void SetGoal(int goal) {
    ov::Prefs().SetInt(std::string(kGoalKey), std::clamp(goal, kMinGoal, kMaxGoal));
}

void NoteSolved(ov::PreferencesStore::Transaction& tx, int day, int count) {
    if (count <= 0) return;
    const std::string key(kSolvedKey);
    std::map<int, int> tally = ReadTally(tx.StoredString(key).value_or(""));
    tally[day] = int(std::min<long long>(INT_MAX, (long long)tally[day] + count));   // held at the int maximum
    while (int(tally.size()) > kKeptDays) tally.erase(tally.begin());
    tx.SetString(key, FormatTally(tally));
}

int SolvedOn(int day) {
    const std::map<int, int> tally = ReadTally(ov::Prefs().GetString(std::string(kSolvedKey)));
    const auto it = tally.find(day);
    return it == tally.end() ? 0 : it->second;
}

int Streak(int today) {
    const std::map<int, int> tally = ReadTally(ov::Prefs().GetString(std::string(kSolvedKey)));
    const int goal = Goal();
    const auto met = [&](int day) {
        const auto it = tally.find(day);
        return it != tally.end() && it->second >= goal;
    };
    int day = met(today) ? today : today - 1;
    int streak = 0;
    while (met(day)) {
        ++streak;
        --day;
    }
    return streak;
}

}  // namespace ovelta::plan
