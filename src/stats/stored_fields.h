// Reading the values the statistics folder keeps in the preferences store (the
// statistics records, the mistakes, the topic progress, the test history): the
// pieces between separators, and a piece read as a whole decimal number. Values
// are read exactly as stored: no blanks are trimmed and nothing is guessed.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace ovelta::stats {

// Every piece of `text` between `separator`s, empty ones kept ("a||b" is three).
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// The whole piece as one decimal int (a leading "-" allowed); none for an empty
// piece, other characters or a value out of range.
std::optional<int> ReadNumber(std::string_view text);

}  // namespace ovelta::stats
