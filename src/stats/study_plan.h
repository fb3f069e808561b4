// The study plan: the exam date, a daily goal in questions, and how many
// questions were solved on each day, kept under three preference keys beside the
// statistics value:
//   `sinavTarihi`: the exam date "YYYY-MM-DD" (absent: the usual date of the
//                  next exam, mid-June);
//   `gunlukHedef`: the daily goal (absent: kDefaultGoal);
//   `gunlukCozulen`: one line per day with answers, "YYYY-MM-DD|count", the
//                  newest kKeptDays days.
// The main menu shows the days left and today's count against the goal, the
// statistics screen the streak of days with the goal met.
#pragma once
#include <string_view>

#include "platform/engine/preferences.h"

namespace ovelta::plan {

inline constexpr std::string_view kExamDateKey = "sinavTarihi";
inline constexpr std::string_view kGoalKey = "gunlukHedef";
inline constexpr std::string_view kSolvedKey = "gunlukCozulen";
inline constexpr int kDefaultGoal = 20;
inline constexpr int kGoalStep = 5;
inline constexpr int kMinGoal = 5;
inline constexpr int kMaxGoal = 200;
inline constexpr int kKeptDays = 400;
inline constexpr int kExamMonth = 6;   // the university entrance exam is held in June
inline constexpr int kExamDayOfMonth = 15;

// The exam day as stored, else the next 15 June from `today` on.
int ExamDay(int today);
void SetExamDay(int day);
int Goal();
void SetGoal(int goal);   // kept within kMinGoal..kMaxGoal

// Adds `count` answers to `day`'s tally.
void NoteSolved(ov::PreferencesStore::Transaction& tx, int day, int count);
int SolvedOn(int day);
// Days in a row with the goal met, ending today, or yesterday while today's goal
// is not met yet.
int Streak(int today);

}  // namespace ovelta::plan
