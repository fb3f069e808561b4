// The one rule by which every screen says a success rate: right answers times
// 100 over the questions, rounded to the nearest whole percent with halves to
// the even neighbour (62.5 -> 62, 87.5 -> 88). The records keep the rates as
// they were always written (a practice test's rounded, an exam's truncated);
// the screens say them through this rule, from the counts where a record has
// them, so one result reads the same on the result panel, the chart, the list
// of past tests and the main menu's table.
#pragma once
#include <optional>
#include <vector>

#include "stats/stats_store.h"

namespace ovelta::stats {

// The rate of `correct` of `questions` (more than 0), 0..100 for counts in range.
int ShownRate(int correct, int questions);

// A stored record's rate: from its counts, else its stored rate (none when it
// has neither).
std::optional<int> ShownRate(const RecordView& record);

// The mean of shown rates, by the same rounding; 0 for none.
int ShownMean(const std::vector<int>& rates);

}  // namespace ovelta::stats
