// The test a menu chooses and a test screen runs. The menus hand it over through
// the preferences store as two integers, `Unite` and `Konu`; this header alone
// knows what their values mean, what a test is called in words, and how the two
// keys are read and written:
//   Unite 1..10   a topic test of that unit, Konu the topic;
//   Unite 11..13  a mixed test or exam of 10, 20, 30 questions over every unit;
//   Unite 14      the mistakes drill ("Yanlışlarım", practice only);
//   Unite 15      the mock exam ("TYT Denemesi", exam only): 40 questions from
//                 the all-questions file by the bank's weights table;
//   Unite 16      the day's review ("Günün Tekrarı", practice only): the questions
//                 the review schedule has due, most overdue first.
// A mixed test, the drill and the review are written with Konu 1, which they ignore. Any
// other value names no test; the screens say so and offer the way back.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "bank/bank_files.h"
#include "words/terms.h"

namespace ov::bank {

inline constexpr std::string_view kUniteKey = "Unite";
inline constexpr std::string_view kKonuKey = "Konu";

enum class TestKind {
    None,    // a value no menu writes
    Topic,   // one topic of one unit, from the unit's question file
    Mixed,   // a draw over every unit, from the all-questions file
    Drill,   // the questions of the mistakes store
    Deneme,  // the mock exam: a draw by the exam's weights over every unit
    Review,  // the questions the review schedule has due
};

// Every `Unite` code above the units, one row each: a new kind of test is a new
// row here, and the screens and the history take it from this table.
struct TestCode {
    int unite;
    TestKind kind;
    int questions;                   // a mixed draw's size; 0 where the store decides
    std::string_view practiceName;   // what the list of past tests calls it
    std::string_view examName;       // "" where no exam runs it
    std::string_view source;         // where its questions come from, in words
};
inline constexpr TestCode kTestCodes[] = {
    {11, TestKind::Mixed, 10, ovelta::words::kQuickTest, ovelta::words::kMockExam, ovelta::words::kAllUnitsMixed},
    {12, TestKind::Mixed, 20, ovelta::words::kQuickTest, ovelta::words::kMockExam, ovelta::words::kAllUnitsMixed},
    {13, TestKind::Mixed, 30, ovelta::words::kQuickTest, ovelta::words::kMockExam, ovelta::words::kAllUnitsMixed},
    {14, TestKind::Drill, 0, ovelta::words::kMistakes, "", ovelta::words::kMistakesPlace},
    {15, TestKind::Deneme, 40, "", ovelta::words::kTytDeneme, ovelta::words::kDenemePlace},
    {16, TestKind::Review, 0, ovelta::words::kReview, "", ovelta::words::kReviewPlace},
};
inline constexpr int kDrillCode = 14;
inline constexpr int kDenemeCode = 15;
inline constexpr int kReviewCode = 16;

struct TestChoice {
    int unite = 0;   // as stored under `Unite`
    int konu = 0;    // as stored under `Konu`

    static TestChoice OfTopic(int unit, int topic) { return {unit, topic}; }
    // The mixed test of `questions` questions; none when no code draws that many.
    static std::optional<TestChoice> Mixed(int questions);
    static TestChoice Drill() { return {kDrillCode, 1}; }
    static TestChoice Deneme() { return {kDenemeCode, 1}; }
    static TestChoice Review() { return {kReviewCode, 1}; }

    TestKind kind() const;
    bool isTopic() const { return kind() == TestKind::Topic; }
    bool isMixed() const { return kind() == TestKind::Mixed; }
    bool isDrill() const { return kind() == TestKind::Drill; }
    bool isDeneme() const { return kind() == TestKind::Deneme; }
    bool isReview() const { return kind() == TestKind::Review; }
    // The drill and the review gather their questions from their files into one text.
    bool isGathered() const { return isDrill() || isReview(); }
    // Started from the main menu, so its screens lead back there (a topic test goes back to the units).
    bool fromMainMenu() const { return isMixed() || isGathered(); }
    // Codes above the units read the all-questions file where they read a bank
    // file at all (a value no menu writes selects nothing from it).
    bool aboveUnits() const { return unite > kUnitCount; }
    // A mixed test's size; 0 for every other choice.
    int mixedQuestions() const;
    // The code's row; none for a unit's topic and for values no menu writes.
    const TestCode* code() const;

    bool operator==(const TestChoice&) const = default;
};

// The choice the last menu wrote (a missing key reads 0).
TestChoice ReadChoice();
// Writes `Unite`, then `Konu`. The unit and topic browser writes them one at a
// time: the unit when it is chosen, its topic later.
void WriteChoice(const TestChoice& choice);
void WriteUnite(int unite);
void WriteKonu(int konu);

// A finished test of `questions` questions in words, as the list of past tests
// titles it: "Sınav · Ünite 3 · Konu 2", "Hızlı Test · 20 Soru", "Deneme Sınavı
// · 30 Soru", "Yanlışlarım", "Günün Tekrarı", "TYT Denemesi · 40 Soru"; a value no menu writes is "Test" or "Sınav".
std::string Title(const TestChoice& choice, bool exam, int questions);
// Where a mixed test's or the drill's questions came from, in words; none for a
// unit's topic (the bank's lists name it) and for values no menu writes.
std::optional<std::string_view> Source(const TestChoice& choice, bool exam);

}  // namespace ov::bank
