// Worked solutions: reading and writing cozumler.xml, and finding a question's solution.
#include "bank/solutions.h"

#include <algorithm>
#include <cctype>

#include "bank/bank_read.h"
#include "bank/companion_file.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/xml/document.h"

namespace ov::bank {
namespace {

constexpr std::string_view kFileElement = "dosya";
constexpr std::string_view kIndexElement = "sira";
constexpr std::string_view kFingerprintElement = "iz";
constexpr std::string_view kTextElement = "metin";
constexpr std::string_view kImageElement = "image";
constexpr std::size_t kFingerprintDigits = 16;

bool IsFingerprint(std::string_view text) {
    if (text.size() != kFingerprintDigits) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

}  // namespace

SolutionsRead ReadSolutionsWithPlaces(std::string_view text, std::string_view file) {
    SolutionsRead out;
    const xml::Document doc = ParseBankText(text, file);
    const xml::NodeList entries =
        doc.Select("/" + std::string(kSolutionsRoot) + "/" + std::string(kSolutionElement));
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        const xml::Node entry = entries.At(i);
        const ReadPlace place{std::string(file), int(i), "solution"};
        const SolutionPlace where{int(i) + 1, std::max(1, entry.SourcePosition().line)};
        const auto skip = [&](std::string_view element, std::string_view reason) {
            WarnBadInput(place, element, reason);
            out.skipped.push_back({where, std::string(element), CompanionChildText(entry, element)});
        };
        SolutionEntry e;
        e.question.file = CompanionChildText(entry, kFileElement);
        e.question.fingerprint = CompanionChildText(entry, kFingerprintElement);
        e.solution.text = CompanionChildText(entry, kTextElement);
        e.solution.image = CompanionChildText(entry, kImageElement);
        if (e.question.file.empty()) {
            skip(kFileElement, "missing or empty; the solution is skipped");
            continue;
        }
        const xml::Node index = entry.Child(kIndexElement);
        if (!index) {
            skip(kIndexElement, "missing; the solution is skipped");
            continue;
        }
        const auto at = TryParseInt(index.TextContent());
        if (!at) {
            skip(kIndexElement, "not an integer: \"" + index.TextContent() + "\"; the solution is skipped");
            continue;
        }
        if (*at < 0) {
            skip(kIndexElement, "below 0; the solution is skipped");
            continue;
        }
        e.question.index = *at;
        if (!IsFingerprint(e.question.fingerprint)) {
            skip(kFingerprintElement, "not 16 hex digits: \"" + e.question.fingerprint + "\"; the solution is skipped");
            continue;
        }
        if (e.solution.text.empty()) {
            skip(kTextElement, "missing or empty; the solution is skipped");
            continue;
        }
        out.entries.push_back(std::move(e));
        out.places.push_back(where);
    }
    return out;
}

std::vector<SolutionEntry> ReadSolutions(std::string_view text, std::string_view file) {
    return ReadSolutionsWithPlaces(text, file).entries;
}

std::string WriteSolutions(const std::vector<SolutionEntry>& entries) {
    std::string out = CompanionHeader(kSolutionsRoot);
    for (const SolutionEntry& e : entries) {
        out += "  <";
        out += kSolutionElement;
        out += ">\n";
        AppendCompanionElement(out, kFileElement, e.question.file);
        AppendCompanionElement(out, kIndexElement, std::to_string(e.question.index));
        AppendCompanionElement(out, kFingerprintElement, e.question.fingerprint);
        AppendCompanionElement(out, kTextElement, e.solution.text);
        AppendCompanionElement(out, kImageElement, e.solution.image);
        out += "  </";
        out += kSolutionElement;
        out += ">\n";
    }
    return out + CompanionFooter(kSolutionsRoot);
}

std::vector<SolutionEntry> EntriesFor(const std::string& file, std::string_view fileText,
                                      const std::map<int, Solution>& byIndex) {
    std::vector<SolutionEntry> out;
    if (byIndex.empty()) return out;
    const xml::Document doc = ParseBankText(fileText, file);
    const xml::NodeList questions = IndexQuestions(doc);
    for (const auto& [index, solution] : byIndex) {
        if (solution.text.empty() || index < 0 || std::size_t(index) >= questions.Count()) continue;
        out.push_back({RefOf(file, index, questions.At(std::size_t(index))), solution});
    }
    return out;
}

SolutionIndex::SolutionIndex(std::vector<SolutionEntry> entries) : entries_(std::move(entries)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        byPlace_.try_emplace({entries_[i].question.file, entries_[i].question.index}, i);
        byFingerprint_.try_emplace(entries_[i].question.fingerprint, i);
    }
}

const Solution* SolutionIndex::Find(const QuestionRef& ref) const {
    if (const auto at = byPlace_.find({ref.file, ref.index});
        at != byPlace_.end() && entries_[at->second].question.fingerprint == ref.fingerprint)
        return &entries_[at->second].solution;
    const auto same = byFingerprint_.find(ref.fingerprint);
    return same == byFingerprint_.end() ? nullptr : &entries_[same->second].solution;
}

std::vector<const SolutionEntry*> SolutionIndex::StaleIn(const std::string& file, const xml::NodeList& questions) const {
    std::vector<const SolutionEntry*> stale;
    for (const SolutionEntry& e : entries_) {
        if (e.question.file != file) continue;
        const bool there = std::size_t(e.question.index) < questions.Count() &&
                           Fingerprint(questions.At(std::size_t(e.question.index))) == e.question.fingerprint;
        if (!there) stale.push_back(&e);
    }
    return stale;
}

const SolutionIndex& BankSolutions() {
    return CurrentCompanion<SolutionIndex>(kSolutionsFile,
                                           [](const std::string& text) { return SolutionIndex(ReadSolutions(text)); });
}

int WarnStaleSolutions(const SolutionIndex& solutions, const std::string& file, const xml::NodeList& questions) {
    const std::vector<const SolutionEntry*> stale = solutions.StaleIn(file, questions);
    if (!stale.empty())
        Log::Warning("bank " + std::string(kSolutionsFile) + ": " + std::to_string(stale.size()) + " solution(s) of " +
                     file + " name a question that changed or is not there (first: question " +
                     std::to_string(stale.front()->question.index) + "); they are not shown");
    return int(stale.size());
}

}  // namespace ov::bank
