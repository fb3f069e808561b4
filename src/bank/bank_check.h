// The bank check: every rule the readers rely on, over a whole bank folder.
// Errors are what would break a reader (a missing file, root or child, a child out
// of place, a non-integer, a malformed cevap, CDATA, an option marker of the exam,
// an all-questions file under 1000 questions or with an empty cevap, more topics
// than topic buttons). Warnings are what the readers tolerate but a person would
// not want (questions of another unit in a unit file, which are never selected; a
// question whose topic has no button; a topic without questions; escaped
// characters or tags in an option; a missing picture). The app refuses a bank
// with errors and runs one with warnings only.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_files.h"

namespace ov::bank {

enum class Severity { Error, Warning };

struct Finding {
    Severity severity = Severity::Error;
    std::string file;   // as reported: the bank folder joined with the file name
    int line = 1;       // 1-based; 1 for faults of a whole file
    std::string reason;
};

struct CheckOptions {
    int topicButtons = kDefaultTopicButtons;
    // Picture roots searched after the bank's own pictures/ folder (the app's root).
    std::vector<std::filesystem::path> pictureRoots;
};

struct CheckReport {
    std::vector<Finding> findings;   // by file (check order), then by line
    int Errors() const;
    int Warnings() const;
    bool HasErrors() const { return Errors() > 0; }
};

// "FILE:LINE: error: reason" / "FILE:LINE: warning: reason".
std::string FormatFinding(const Finding& finding);

// Reads the folder's files and checks them; pictures are looked up in
// <dir>/pictures, then in options.pictureRoots.
CheckReport CheckBank(const std::filesystem::path& dir, const CheckOptions& options = {});

// The same check over texts in memory (absent file = nullopt). `folder` prefixes
// the file names in findings; `pictureExists` answers for an image's file name as
// written in the bank (e.g. "geo/ucgen_12.png").
struct BankTexts {
    std::array<std::optional<std::string>, kUnitCount> units;
    std::optional<std::string> allQuestions;
    std::optional<std::string> unitList;
    std::optional<std::string> topicList;
};
using PictureLookup = std::function<bool(std::string_view image)>;
CheckReport CheckBankTexts(const BankTexts& texts, std::string_view folder, const CheckOptions& options,
                           const PictureLookup& pictureExists);

}  // namespace ov::bank
