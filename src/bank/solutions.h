// Worked solutions: cozumler.xml beside a bank's question files. Each entry names
// its question by file, index and fingerprint (as the stored references do), so a
// solution never attaches to another question: a question of another file
// (hepsi.xml, a drill's gathered text) with the same fingerprint is the same
// question and gets it; an entry whose question changed is ignored. The question
// readers never see the file; a bank without it has no solutions.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bank/question_ref.h"
#include "platform/xml/document.h"

namespace ov::bank {

inline constexpr std::string_view kSolutionsFile = "cozumler.xml";
inline constexpr std::string_view kSolutionsRoot = "cozumler";
inline constexpr std::string_view kSolutionElement = "cozum";

struct Solution {
    std::string text;    // <metin>: the steps, in the question text's markup ([br], [b]..[/b])
    std::string image;   // <image>: a picture path as the bank's, "" for none
    bool operator==(const Solution&) const = default;
};

struct SolutionEntry {
    QuestionRef question;   // <dosya>, <sira>, <iz>
    Solution solution;
    bool operator==(const SolutionEntry&) const = default;
};

// The entries of a solutions text, in file order. An entry without its file, a
// whole index or a 16-digit fingerprint, or with an empty <metin>, is skipped with
// a warning naming the file and the entry; a text that does not parse gives none.
std::vector<SolutionEntry> ReadSolutions(std::string_view text, std::string_view file = kSolutionsFile);

// The same, with where each entry stands (for the bank check's findings): the
// read entries' places and the skipped entries with the element at fault.
struct SolutionPlace {
    int entry = 0;   // 1-based, in file order, skipped entries counted
    int line = 1;
};
struct SkippedSolution {
    SolutionPlace place;
    std::string element;   // "dosya", "sira", "iz", "metin"
    std::string value;     // its text as written
};
struct SolutionsRead {
    std::vector<SolutionEntry> entries;
    std::vector<SolutionPlace> places;   // one per entry
    std::vector<SkippedSolution> skipped;
};
SolutionsRead ReadSolutionsWithPlaces(std::string_view text, std::string_view file = kSolutionsFile);

// The file's text for `entries`, in their order, every value XML-escaped.
std::string WriteSolutions(const std::vector<SolutionEntry>& entries);

// Entries for the questions of one question file as it is written: `byIndex`
// maps a question's index to its solution; each entry takes the fingerprint of
// the question at that index in `fileText`. An index the text does not hold, or
// an empty solution text, gives no entry.
std::vector<SolutionEntry> EntriesFor(const std::string& file, std::string_view fileText,
                                      const std::map<int, Solution>& byIndex);

// The solutions a screen looks its questions up in.
class SolutionIndex {
public:
    SolutionIndex() = default;
    explicit SolutionIndex(std::vector<SolutionEntry> entries);

    bool empty() const { return entries_.empty(); }
    const std::vector<SolutionEntry>& entries() const { return entries_; }

    // The solution of the question `ref` names: the entry at its file and index
    // when the fingerprints match, else an entry of any file with its
    // fingerprint; null when there is none.
    const Solution* Find(const QuestionRef& ref) const;

    // The entries keyed to `file` whose question there (`questions`, that file's
    // question list) is gone or has another fingerprint.
    std::vector<const SolutionEntry*> StaleIn(const std::string& file, const xml::NodeList& questions) const;

private:
    std::vector<SolutionEntry> entries_;
    std::map<std::pair<std::string, int>, std::size_t> byPlace_;
    std::unordered_map<std::string, std::size_t> byFingerprint_;   // the first entry of each fingerprint
};

// The current bank folder's solutions (Resources' bank folder), read again only
// when the file's text changed; empty, without a warning, when the bank has no
// solutions file.
const SolutionIndex& BankSolutions();

// One warning when entries keyed to `file` name a question that changed or is
// not there (their count and the first); a screen calls it once as it loads the
// file. Returns how many there were.
int WarnStaleSolutions(const SolutionIndex& solutions, const std::string& file, const xml::NodeList& questions);

}  // namespace ov::bank
