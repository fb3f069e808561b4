// The net of an exam, as students count it: right answers minus a quarter of
// the wrong ones, blanks not counted. Held exactly, in quarters (30 right and 7
// wrong: 113 quarters, 28,25). Shown with the Turkish decimal comma and two
// decimals ("Net: 28,25", "-1,50"); stored in the test history with a point
// ("28.25"), like its other machine-read fields.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ovelta::stats {

int NetQuarters(int correct, int wrong);

std::string FormatNet(int quarters);      // "28,25"
std::string NetLabel(int quarters);       // "Net: 28,25"
std::string StoredNet(int quarters);      // "28.25"
// "28.25", "-1.5", "30": nullopt unless a whole number of quarters.
std::optional<int> ReadStoredNet(std::string_view text);

}  // namespace ovelta::stats
