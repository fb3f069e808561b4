// What a finished practice test or exam writes, all in one store transaction:
// the statistics record (`istatistik`), its history line (`testGecmisi`), the
// questions missed (`yanlislarim`), the questions seen (`gorulenSorular`), the
// topic's best rate (`konuEnIyi`), an exam's answers in the review schedule
// (`tekrarPlani`, with the day's solved count), and every step added with AddStep. A kill or a full disk
// leaves all of them or none; another instance holding the file delays them
// together (the store keeps the finish and computes it again when it is free).
#pragma once
#include <functional>
#include <vector>

#include "bank/question_ref.h"

#include "bank/test_choice.h"
#include "platform/engine/preferences.h"
#include "stats/stats_store.h"
#include "stats/test_history.h"
#include "stats/review_schedule.h"
#include "stats/topic_progress.h"

namespace ovelta::finish {

// The answers of a finished exam that its record does not hold: the questions
// missed, and those seen with whether they were right. The practice test notes
// each answer as it is given, so its finish has none.
struct Answers {
    std::vector<ov::bank::QuestionRef> missed;
    std::vector<progress::Answered> seen;
    std::vector<review::Answered> reviewed;   // every answer, blanks marked, for the review schedule
};

// The finish as the steps see it: the history entry (record number, when,
// kind, choice, counts) of the record just appended.
using Step = std::function<void(ov::PreferencesStore::Transaction& tx, const history::Entry& finished)>;
// Adds a step to every later finish, after the keys above.
void AddStep(Step step);

// The practice end and the exam finish. An exam record the statistics store
// refuses (a time text with a separator) writes no record and no line; its
// answers and the topic's rate are still noted.
ov::PreferencesStore::Outcome Practice(const stats::PracticeRecord& record, ov::bank::TestChoice choice);
ov::PreferencesStore::Outcome Exam(const stats::ExamRecord& record, ov::bank::TestChoice choice,
                                   const Answers& answers);

}  // namespace ovelta::finish
