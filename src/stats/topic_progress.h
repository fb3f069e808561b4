// Progress per topic: which questions the student has seen and answered right,
// and the best rate of a topic's practice tests and exams. Kept under two
// preference keys of their own beside the statistics value:
//   `gorulenSorular`: one line per question seen, "fingerprint|right" (right 1
//   once the question was answered right at least once, else 0);
//   `konuEnIyi`: one line per topic tested, "unit|topic|best rate".
// Questions are known by the fingerprint of their reference (bank/question_ref.h),
// so a question met in the all-questions file or in the mistakes drill counts for
// its unit's topic, and a changed question counts as not seen. Every change is one
// read-and-write of its key, durable when it returns.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_ref.h"
#include "platform/engine/preferences.h"

namespace ovelta::progress {

inline constexpr std::string_view kSeenKey = "gorulenSorular";
inline constexpr std::string_view kBestKey = "konuEnIyi";

struct Answered {
    ov::bank::QuestionRef question;
    bool right = false;   // a blank exam answer is seen, not right
};

// Notes answers to the questions.
void NoteAnswers(const std::vector<Answered>& answers);
// The same inside a transaction that writes other keys with it (the finish).
void NoteSeen(ov::PreferencesStore::Transaction& tx, const std::vector<Answered>& answers);

// The same for questions of one bank text given whole (`file` names it in
// warnings), each by its position there.
struct Answer {
    int index = 0;
    bool right = false;
};
void NoteAnswers(const std::string& file, std::string_view bankText, const std::vector<Answer>& answers);

// Keeps `rate` (0..100) as the topic's best when it beats the stored one.
void NoteTopicRate(int unit, int topic, int rate);
void NoteTopicRate(ov::PreferencesStore::Transaction& tx, int unit, int topic, int rate);

struct TopicFigures {
    int questions = 0;          // the topic's questions in its unit file
    int seen = 0;               // of them, seen at least once
    int right = 0;              // of them, answered right at least once
    std::optional<int> best;    // best rate, none before the first finished test
};

// The figures of topic `topic` of unit `unit` (1..10) in the bank the app runs on.
TopicFigures Figures(int unit, int topic);

}  // namespace ovelta::progress
