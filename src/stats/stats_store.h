// The statistics store: the records of finished practice tests and exams, kept as
// one text value under the preference key `istatistik`. This module is the only
// code that knows that value's format:
//   records joined by "*" (none before the first or after the last), each record
//   six fields joined by "|": question count, correct, wrong, success rate, total
//   time, time per question. A practice record writes its counts with at least two
//   digits, its rate with at least three, and ends with one newline; an exam
//   record writes plain decimal and nothing after its last field.
// Writers compute their numbers (rates, clocks) and hand them over; readers get
// the fields as stored, or the view of a record that reads them (its kind, counts,
// rate and times), so no reader counts fields on its own.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/preferences.h"

namespace ovelta::stats {

inline constexpr std::string_view kKey = "istatistik";
inline constexpr char kRecordSeparator = '*';
inline constexpr char kFieldSeparator = '|';
inline constexpr int kFieldCount = 6;

// What the practice test stores at its end.
struct PracticeRecord {
    int questions = 0;            // size of the test
    int correct = 0;
    int wrong = 0;
    int rate = 0;                 // the rounded success rate, 0..100
    int hours = 0, minutes = 0, seconds = 0;   // the clock, whole seconds
    int perQuestionMinutes = 0, perQuestionSeconds = 0;
};

// What the exam stores at its finish; the two times are the texts it shows.
struct ExamRecord {
    int questions = 0;
    int correct = 0;
    int wrong = 0;
    int rate = 0;                 // truncated percentage
    std::string totalTime;        // "00:12:31"
    std::string perQuestion;      // "00:00:37"
};

using Record = std::vector<std::string>;   // the fields of one record

enum class RecordKind { Practice, Exam };

// One stored record read. A field that does not read as its figure gives none,
// so a damaged record still shows what it has.
struct RecordView {
    RecordKind kind = RecordKind::Exam;   // a practice record ends in a newline, an exam's never does
    std::optional<int> questions, correct, wrong;   // "05" reads 5
    std::optional<int> rate;                        // 0..100; none outside
    std::string totalTime, perQuestion;             // as stored, without a practice record's newline
    bool operator==(const RecordView&) const = default;
};
RecordView View(const Record& fields);

// One record's stored text as the statistics screen shows a record it knows no
// more of: its fields three spaces apart, without a practice record's newline.
std::string ShownText(const Record& fields);

// A practice record's total time as stored, "00:04:07".
std::string PracticeTotalTime(const PracticeRecord& record);

// The record text as it is appended (practice: with its trailing newline).
std::string FormatPractice(const PracticeRecord& record);
std::string FormatExam(const ExamRecord& record);

// Append one record: "*" first when the key is present. Gives the record's number
// in the value (from 1), which the test history's companion line names. A record
// whose text would hold a separator (an exam time text with "*" or "|") is
// refused with a warning and no number, as it would split into other records or
// fields when read.
std::optional<int> AppendPractice(const PracticeRecord& record);
std::optional<int> AppendExam(const ExamRecord& record);
// Appends a record's text (FormatPractice, FormatExam) inside a transaction
// that writes other keys with it (the finish); gives its number.
int AppendRecord(ov::PreferencesStore::Transaction& tx, const std::string& recordText);
// True (with a warning) when AppendExam refuses the record.
bool Refuses(const ExamRecord& record);


// True when the key is present (at least one record was written since clearing).
bool HasRecords();

// The records in stored order, each split at every "|" with empty pieces kept.
// Every record has exactly six fields: a damaged value's short record is padded
// with empty fields (logged), pieces past the sixth are not fields. A newline that
// ends a practice record stays in its sixth field. No rows when the key is absent.
std::vector<Record> ReadTable();

// The stored text with every "|" replaced by three spaces; "" when absent.
std::string ReadText();

// Deletes the key: every record goes; the next one written starts a new value.
// The test history's lines go first, so no line outlives its record.
void Clear();

}  // namespace ovelta::stats
