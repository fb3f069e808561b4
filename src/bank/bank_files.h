// The files of a question bank and where they live: a bank folder holds
// unite1.xml .. unite10.xml, hepsi.xml, uniteler.xml, konular.xml and, optionally,
// pictures/ (looked up before the app's own picture root). Also the path
// expressions the readers count and fetch entries with, and the element names.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources.h"

namespace ov::bank {

inline constexpr int kUnitCount = 10;
// A full bank's all-questions file holds at least this many; the mixed tests
// draw from the file's own count when it holds fewer.
inline constexpr int kMinAllQuestions = 1000;
inline constexpr int kDefaultTopicButtons = 8;
// The largest bank file read: 40 times the shipped bank's largest file (under
// 1 MiB for 1260 questions), about 50 000 questions; a larger file is refused
// before it is read, so a check or a start never holds more than this in text.
inline constexpr std::uintmax_t kMaxBankFileBytes = ov::Resources::kMaxTextBytes;
// Longest question text and option, in characters: more than any screen of the
// app shows at its smallest font size (the check measures each text too).
inline constexpr std::size_t kMaxQuestionTextChars = 2000;
inline constexpr std::size_t kMaxOptionChars = 500;

enum class BankFile { Unit, AllQuestions, UnitList, TopicList };

// "unite3.xml" (Unit, unit 1..10), "hepsi.xml", "uniteler.xml", "konular.xml".
std::string FileName(BankFile kind, int unit = 0);
// The thirteen file names in check order: units 1..10, hepsi, uniteler, konular.
std::vector<std::string> AllFileNames();
// The asset path scenes assign a bank file by, e.g. "bank/unite3.xml"; the
// resources resolve it inside the current bank folder.
std::string AssetPath(BankFile kind, int unit = 0);

inline constexpr std::string_view kPicturesFolder = "pictures";

// The bank folder: the --bank option when given, else <assetsDir>/bank.
std::filesystem::path ResolveBankFolder(std::string_view bankOption, const std::filesystem::path& assetsDir);
std::filesystem::path FilePath(const std::filesystem::path& bankDir, BankFile kind, int unit = 0);

// Count path (relative, from the document) and index path (absolute) of each file kind.
inline constexpr std::string_view kQuestionCountPath = "questions/question";
inline constexpr std::string_view kQuestionIndexPath = "//questions/question";
inline constexpr std::string_view kUnitCountPath = "uniteler/unite";
inline constexpr std::string_view kUnitIndexPath = "//uniteler/unite";
inline constexpr std::string_view kTopicCountPath = "konular/konu";
inline constexpr std::string_view kTopicIndexPath = "//konular/konu";

inline constexpr std::string_view kQuestionsRoot = "questions";
inline constexpr std::string_view kQuestionElement = "question";
inline constexpr std::string_view kUnitListRoot = "uniteler";
inline constexpr std::string_view kUnitElement = "unite";
inline constexpr std::string_view kTopicListRoot = "konular";
inline constexpr std::string_view kTopicElement = "konu";
// Children of list entries that no reader reads: the button label and number.
inline constexpr std::string_view kNameElement = "ad";
inline constexpr std::string_view kNumberElement = "no";

}  // namespace ov::bank
