// The question files teachers already have, read into an ImportedBank: Moodle XML,
// GIFT, Aiken and a spreadsheet's CSV. Each reader takes the multiple-choice
// questions with one correct answer and notes, with its source line, every item
// it skips (other question types, broken items) or changes.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "bank/import/imported_bank.h"

namespace ov::bank::import {

enum class SourceFormat { MoodleXml, Gift, Aiken, Csv };

// "moodle", "gift", "aiken", "csv".
std::optional<SourceFormat> FormatNamed(std::string_view name);
std::string_view FormatName(SourceFormat format);
// From the extension (.xml, .gift, .csv); a .txt is GIFT with a $CATEGORY: line,
// Aiken with an ANSWER: line, else GIFT when it holds a '{'.
SourceFormat GuessFormat(const std::filesystem::path& file, std::string_view text);

// `sourceDir` is where pictures named by the source are looked up.
// `language` is the language of the notes.
ImportedBank ReadMoodleXml(std::string_view text, Language language = Language::English);
ImportedBank ReadGift(std::string_view text, const std::filesystem::path& sourceDir,
                      Language language = Language::English);
ImportedBank ReadAiken(std::string_view text, Language language = Language::English);
ImportedBank ReadSpreadsheetCsv(std::string_view text, const std::filesystem::path& sourceDir,
                                Language language = Language::English);

ImportedBank ReadSource(SourceFormat format, std::string_view text, const std::filesystem::path& sourceDir,
                        Language language = Language::English);

// A category path "$course$/top/Unit/Topic/Deeper" as unit "Unit" and topic
// "Topic / Deeper" (Moodle's "//" stands for a slash inside a name).
struct Category {
    std::string unit;
    std::string topic;
};
Category SplitCategory(std::string_view path);

}  // namespace ov::bank::import
