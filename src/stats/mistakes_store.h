// The mistakes store ("Yanlışlarım"): the questions a student answered wrong in
// a practice test, or wrong or blank in a finished exam, kept under the
// preference key `yanlislarim` beside (never inside) the statistics value. An
// entry is a question reference (bank/question_ref.h: bank file, index in it and
// a fingerprint of the question's text), so a changed bank drops the entry
// instead of showing another question. Entries stay in the order first remembered.
// The value is one line per entry, "file|index|fingerprint|streak"; streak counts
// right answers in a row in the drill, and the second one takes the entry out.
// Every change is one read-and-write of the key, durable when it returns.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_ref.h"
#include "platform/engine/preferences.h"

namespace ovelta::mistakes {

inline constexpr std::string_view kKey = "yanlislarim";
inline constexpr int kDrillSize = 20;      // a drill takes at most this many, oldest first
inline constexpr int kRightToLeave = 2;    // right answers in a row in the drill that end an entry

struct Entry : ov::bank::QuestionRef {
    int streak = 0;
    bool operator==(const Entry&) const = default;
};

// The stored entries in order; a damaged line is skipped with a warning.
std::vector<Entry> Read();

// Remembers the questions; one already remembered keeps its place and starts
// its streak again. The second form takes the questions at `indices` of one
// bank text.
void NoteWrong(const std::vector<ov::bank::QuestionRef>& questions);
void NoteWrong(const std::string& file, std::string_view bankText, const std::vector<int>& indices);
// The same inside a transaction that writes other keys with it (the finish).
void Remember(ov::PreferencesStore::Transaction& tx, const std::vector<ov::bank::QuestionRef>& questions);

// Drops every entry whose file, index or fingerprint no longer matches the bank
// the app runs on, and gives the count left.
int Prune();

// The drill (the test choice bank/test_choice.h calls Drill): the first kDrillSize entries after pruning, as one bank text whose
// question p is entry p. The drill's entries stay known until the next drill, so
// its answers can be noted by position.
struct Drill {
    std::string bankText;
    std::vector<Entry> entries;
};
Drill PrepareDrill();

// A drill answer at `position`: right counts towards leaving, wrong starts again.
void NoteDrillAnswer(int position, bool right);

}  // namespace ovelta::mistakes
