// The finish of a test or exam: every key it writes in one store transaction.
#include "stats/finish.h"

#include <memory>
#include <optional>

#include "stats/mistakes_store.h"
#include "stats/review_day.h"
#include "stats/shown_rate.h"

namespace ovelta::finish {
namespace {

std::vector<Step>& steps() {
    static std::vector<Step> added;
    return added;
}

// What one finish writes, computed once outside the transaction (the time, the
// names), so the edit that may run again is only the writing.
struct Finish {
    std::optional<std::string> record;   // as appended; none when the store refused it
    history::Entry entry;
    std::vector<ov::bank::QuestionRef> wrong;
    std::vector<progress::Answered> seen;
    std::vector<review::Answered> reviewed;
    int today = 0;
    std::optional<int> topicRate;
};

ov::PreferencesStore::Outcome Save(std::shared_ptr<const Finish> finish) {
    const std::vector<Step> added = steps();
    return ov::Prefs().Transact([finish, added](ov::PreferencesStore::Transaction& tx) {
        history::Entry entry = finish->entry;
        if (finish->record) {
            entry.record = stats::AppendRecord(tx, *finish->record);
            history::Note(tx, entry);
        }
        mistakes::Remember(tx, finish->wrong);
        progress::NoteSeen(tx, finish->seen);
        review::Note(tx, finish->reviewed, finish->today);
        if (finish->topicRate) progress::NoteTopicRate(tx, entry.unite, entry.konu, *finish->topicRate);
        for (const Step& step : added) step(tx, entry);
    });
}

history::Entry EntryOf(history::Kind kind, ov::bank::TestChoice choice, int questions, int correct, int wrong,
                       int rate, std::string totalTime) {
    return history::Prepared({.kind = kind, .unite = choice.unite, .konu = choice.konu, .questions = questions,
                              .correct = correct, .wrong = wrong, .rate = rate, .totalTime = std::move(totalTime)});
}

}  // namespace

void AddStep(Step step) {
    steps().push_back(std::move(step));
}

ov::PreferencesStore::Outcome Practice(const stats::PracticeRecord& r, ov::bank::TestChoice choice) {
    auto finish = std::make_shared<Finish>();
    finish->record = stats::FormatPractice(r);
    finish->entry = EntryOf(history::Kind::Practice, choice, r.questions, r.correct, r.wrong, r.rate,
                            stats::PracticeTotalTime(r));
    // A topic test's rate counts for its topic's best; mixed tests and the drill have no topic.
    if (choice.isTopic()) finish->topicRate = r.rate;
    return Save(finish);
}

ov::PreferencesStore::Outcome Exam(const stats::ExamRecord& r, ov::bank::TestChoice choice, const Answers& answers) {
    auto finish = std::make_shared<Finish>();
    if (!stats::Refuses(r)) finish->record = stats::FormatExam(r);
    finish->entry = EntryOf(history::Kind::Exam, choice, r.questions, r.correct, r.wrong, r.rate, r.totalTime);
    finish->wrong = answers.missed;
    finish->seen = answers.seen;
    finish->reviewed = answers.reviewed;
    finish->today = review::Today();
    // The topic's best as the screens say rates (the record keeps the truncated one).
    if (choice.isTopic() && r.questions > 0) finish->topicRate = stats::ShownRate(r.correct, r.questions);
    return Save(finish);
}

}  // namespace ovelta::finish
