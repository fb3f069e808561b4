// The mistakes store: its line format, the bank lookups that check an entry's
// fingerprint, and the drill built from the oldest entries.
#include "stats/mistakes_store.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/question_lookup.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "stats/stored_fields.h"
#include "stats/stored_list.h"

namespace ovelta::mistakes {
namespace {

// An index or a streak: a stored number, never negative.
std::optional<int> ReadCount(std::string_view text) {
    const std::optional<int> value = ovelta::stats::ReadNumber(text);
    return value && *value >= 0 ? value : std::nullopt;
}

std::optional<Entry> ParseMistakeLine(std::string_view line) {
    const std::vector<std::string_view> fields = ovelta::stats::SplitFields(line, ovelta::stats::kListFieldSeparator);
    const auto index = fields.size() == 4 ? ReadCount(fields[1]) : std::nullopt;
    const auto streak = fields.size() == 4 ? ReadCount(fields[3]) : std::nullopt;
    if (!index || !streak || !ov::bank::IsQuestionFile(std::string(fields[0])) || fields[2].empty()) return std::nullopt;
    return Entry{{std::string(fields[0]), *index, std::string(fields[2])}, *streak};
}

std::string FormatMistakeLine(const Entry& e) {
    constexpr char bar = ovelta::stats::kListFieldSeparator;
    return e.file + bar + std::to_string(e.index) + bar + e.fingerprint + bar + std::to_string(e.streak);
}

constexpr ovelta::stats::StoredList<Entry> kMistakes{kKey, "mistakes_store.cpp", "file|index|fingerprint|streak",
                                                     ParseMistakeLine, FormatMistakeLine};

// The entry names that question (its streak aside).
bool SamePlace(const Entry& entry, const ov::bank::QuestionRef& question) {
    return static_cast<const ov::bank::QuestionRef&>(entry) == question;
}

std::vector<Entry>& activeDrill() {
    static std::vector<Entry> drill;
    return drill;
}

}  // namespace

std::vector<Entry> Read() {
    return kMistakes.Read();
}

void Remember(ov::PreferencesStore::Transaction& tx, const std::vector<ov::bank::QuestionRef>& questions) {
    if (questions.empty()) return;
    kMistakes.UpdateIn(tx, [&questions](std::vector<Entry>& entries) {
        for (const ov::bank::QuestionRef& q : questions) {
            auto known = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return SamePlace(e, q); });
            if (known != entries.end()) known->streak = 0;
            else entries.push_back({q, 0});
        }
    });
}

void NoteWrong(const std::vector<ov::bank::QuestionRef>& questions) {
    if (questions.empty()) return;
    ov::Prefs().Transact([questions](ov::PreferencesStore::Transaction& tx) { Remember(tx, questions); });
}

void NoteWrong(const std::string& file, std::string_view bankText, const std::vector<int>& indices) {
    std::vector<ov::bank::QuestionRef> questions;
    for (const auto& ref : ov::bank::RefsAt(file, bankText, indices))
        if (ref) questions.push_back(*ref);
    NoteWrong(questions);
}

int Prune() {
    if (!ov::Prefs().HasKey(std::string(kKey))) return 0;
    auto bank = std::make_shared<ov::bank::QuestionLookup>();
    kMistakes.Update([bank](std::vector<Entry>& entries) {
        std::erase_if(entries, [&](const Entry& e) { return !bank->Find(e); });
    });
    return int(Read().size());
}

Drill PrepareDrill() {
    Prune();
    Drill drill;
    ov::bank::QuestionLookup bank;
    drill.bankText = "<questions>";
    for (const Entry& e : Read()) {
        if (int(drill.entries.size()) == kDrillSize) break;
        const ov::xml::Node question = bank.Find(e);
        if (!question) continue;
        drill.bankText += "<question>" + question.InnerMarkup() + "</question>";
        drill.entries.push_back(e);
    }
    drill.bankText += "</questions>";
    activeDrill() = drill.entries;
    return drill;
}

void NoteDrillAnswer(int position, bool right) {
    const std::vector<Entry>& drill = activeDrill();
    if (position < 0 || position >= int(drill.size())) {
        ov::Log::Warning("mistakes_store.cpp: NoteDrillAnswer: position " + std::to_string(position) +
                         " is past the drill's " + std::to_string(drill.size()) + " questions");
        return;
    }
    const Entry asked = drill[std::size_t(position)];
    kMistakes.Update([asked, right](std::vector<Entry>& entries) {
        auto known = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return SamePlace(e, asked); });
        if (known == entries.end()) return;
        known->streak = right ? ov::SaturatingIncrement(known->streak) : 0;
        if (known->streak >= kRightToLeave) entries.erase(known);
    });
}

}  // namespace ovelta::mistakes
