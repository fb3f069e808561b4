// The bank check: every rule the readers rely on, over a whole bank folder.
// Errors are what would break a reader or the app (a missing, oversized or broken
// file, root or child, a child out of place, a non-integer, a malformed cevap,
// CDATA, an option marker of the exam, an empty cevap in hepsi.xml, more topics
// than topic buttons, a text longer than any screen shows, a picture that leads
// out of the picture folders or that the loader refuses). Warnings are what the
// readers tolerate but shows wrong or never (questions of another unit in a unit
// file; a topic without button or questions; escapes, comments, tags or unknown
// [..] marks in a text; an empty option between filled ones; an empty cevap in a
// unit file; a missing picture; fewer than 1000 questions in hepsi.xml; a
// solution of cozumler.xml naming no question as it is now; a mock exam weights
// table the app can not use as written). Notes say what works as designed but a
// teacher may want to know (a solution taller than its panel, which scrolls);
// they never fail a check, not even a strict one. The app refuses a bank with
// errors and runs one with warnings only. Messages come in the language of
// CheckOptions (check_messages.h).
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_files.h"
#include "bank/check_messages.h"

namespace ov::bank {

enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity = Severity::Error;
    std::string file;   // as reported: the bank folder joined with the file name
    int line = 1;       // 1-based; 1 for faults of a whole file
    std::string reason;
    // A warning that a text does not fit a screen: the question (1-based) of `file`
    // it belongs to; 0 for every other finding.
    int misfitQuestion = 0;
};

struct CheckOptions {
    int topicButtons = kDefaultTopicButtons;
    // Picture roots searched after the bank's own pictures/ folder (the app's root).
    std::vector<std::filesystem::path> pictureRoots;
    Language language = Language::English;
};

struct CheckReport {
    std::vector<Finding> findings;   // by file (check order), then by line
    int Errors() const;
    int Warnings() const;
    int Notes() const;
    bool HasErrors() const { return Errors() > 0; }
};

// Orders findings by file (check order of the bank's files, others first) then line.
void SortFindings(CheckReport& report, std::string_view folder);

// "FILE:LINE: error: reason" / "FILE:LINE: warning: reason" / "FILE:LINE: note:
// reason", made Printable.
std::string FormatFinding(const Finding& finding);

// `text` as one printable line: every control character (C0 ones such as ESC,
// BEL, a line break; DEL; C1 ones U+0080..U+009F) and every byte that is not
// UTF-8 written as \x1B (\u009B for C1), so no text a bank or its path holds can
// start a line of its own, move the cursor or set the terminal's title.
std::string Printable(std::string_view text);

// The check's printout, one form for `ovelta-bank check` and the import: the
// texts that do not fit a screen first, under one line counting their questions,
// then every other finding (none of them when `quiet`), then the summary line.
void PrintReport(const CheckReport& report, std::string_view dir, Language language, bool quiet, std::ostream& out);

// Reads the folder's files and checks them; pictures are looked up in
// <dir>/pictures, then in options.pictureRoots.
CheckReport CheckBank(const std::filesystem::path& dir, const CheckOptions& options = {});

// The same check over texts in memory (absent file = nullopt). `folder` prefixes
// the file names in findings; `findPicture` answers for a picture resource name as
// the loader looks it up (the image text without its extension, "geo/ucgen_12").
struct BankTexts {
    std::array<std::optional<std::string>, kUnitCount> units;
    std::optional<std::string> allQuestions;
    std::optional<std::string> unitList;
    std::optional<std::string> topicList;
    std::optional<std::string> solutions;   // cozumler.xml; absent when the bank has none
    std::optional<std::string> denemeWeights;   // deneme_agirliklari.xml; absent when the bank has none
    std::optional<std::string> pictureDescriptions;   // resim_aciklamalari.xml; absent when the bank has none
    // Files present but not read (too large, unreadable), by file name, with the
    // finding that says why; their absent text is not reported as missing.
    std::vector<Finding> refused;
};
struct PictureVerdict {
    enum class Status { Found, Missing, Outside, NotPng, Broken, TooLarge };
    Status status = Status::Found;
    std::string lookedFor;   // the file name the loader wants, "geo/ucgen_12.png"
    std::string detail;      // where a link leads (Outside), why (NotPng, Broken)
    int width = 0;           // TooLarge
    int height = 0;
};
using PictureLookup = std::function<PictureVerdict(std::string_view name)>;
CheckReport CheckBankTexts(const BankTexts& texts, std::string_view folder, const CheckOptions& options,
                           const PictureLookup& findPicture);

}  // namespace ov::bank
