// The review schedule ("Günün Tekrarı"): for every question a student has
// answered, when it should come back, by the memory model of stats/fsrs.h. Kept
// under the preference key `tekrarPlani` beside (never inside) the statistics
// value and the mistakes list, one line per question:
//   "fingerprint|file|index|stability|difficulty|last answer|due"
// (dates "YYYY-MM-DD", stability in days, difficulty 1..10). A question is known
// by its fingerprint (bank/question_ref.h), so one met in a unit file, the
// all-questions file, the drill or a review session has one schedule, and a
// changed question starts afresh. Every change is one read-and-write of the key,
// durable when it is saved.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_ref.h"
#include "platform/engine/preferences.h"
#include "stats/fsrs.h"

namespace ovelta::review {

inline constexpr std::string_view kKey = "tekrarPlani";
inline constexpr int kSessionSize = 20;   // a session takes at most this many, most overdue first

struct Entry : ov::bank::QuestionRef {
    Memory memory;
    int lastDay = 0;   // the day of the last answer
    int dueDay = 0;    // the day it comes back
};

struct Answered {
    ov::bank::QuestionRef question;
    bool right = false;   // a wrong or blank answer is a lapse
    bool blank = false;   // an exam's blank: scheduled, but not counted as solved today
};

// The stored entries in order; a damaged line is skipped with a warning.
std::vector<Entry> Read();

// Schedules the answers given on `today`, in order, and adds those not blank to
// the day's solved count (study_plan.h), in the finish's transaction.
void Note(ov::PreferencesStore::Transaction& tx, const std::vector<Answered>& answers, int today);
// The same in a transaction of its own, today: a practice answer as it is judged.
void NoteAnswers(const std::vector<Answered>& answers);

// Entries due on `day` or before, read from the store alone.
int DueCount(int day);

// The due entries checked against the bank the app runs on: those whose question
// is gone or changed leave the schedule. Gives the count left.
int CheckDue(int day);

// The first day after `day` on which entries fall due, and how many then.
struct NextDue {
    int day = 0;
    int count = 0;
};
std::optional<NextDue> NextAfter(int day);

// A session over the due questions (the test choice bank/test_choice.h calls
// Review): the kSessionSize most overdue on `day` (earliest due first, the weaker
// memory first on one day), as one bank text whose question p is entry p.
struct Session {
    std::string bankText;
    std::vector<Entry> entries;
};
Session PrepareSession(int day);

}  // namespace ovelta::review
