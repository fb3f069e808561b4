// Days of the review schedule and the study plan: whole local calendar days,
// counted from 1970-01-01, read from the wall clock (platform/engine/wall_clock.h,
// which tests fix) and stored as "YYYY-MM-DD".
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ovelta::review {

int Today();
int DayOf(int year, int month, int day);
std::string DateText(int day);
// A stored "YYYY-MM-DD"; none for anything else or a date that does not exist.
std::optional<int> ReadDate(std::string_view text);
// "15 Haziran"
std::string DayMonth(int day);
// "15 Haziran 2027"
std::string LongDate(int day);

}  // namespace ovelta::review
