// The test history: a companion line written beside each statistics record,
// under its own preference key `testGecmisi`, holding what the record cannot:
// when the test ended, which kind it was, its unit and topic with their names.
// The statistics value itself is never touched. A line names the record it
// belongs to by its number in the statistics value and repeats its counts, so a
// line whose record is gone or different (the store cleared, an older record)
// is never shown against another record; a record without a matching line is
// shown as it is stored.
// The value is one line per test:
//   record|YYYY-MM-DD HH:MM|kind|unite|konu|questions|correct|wrong|rate|time|unit name|topic name|net
// kind "test" or "sinav"; net the right answers minus a quarter of the wrong
// ones with a point ("28.25"; lines written before it was kept end at the topic
// name, and their net is worked out from their counts); the names with "%", "|" and line breaks written as %25,
// %7C, %0A, %0D. Every note is one read-and-write of the key, durable when it
// returns.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/stats_store.h"

namespace ovelta::history {

inline constexpr std::string_view kKey = "testGecmisi";

using Kind = ovelta::stats::RecordKind;

struct Entry {
    int record = 0;               // its record's number in the statistics value, from 1
    std::string when;             // "2026-12-25 14:05", local time
    Kind kind = Kind::Practice;
    int unite = 0, konu = 0;      // the `Unite` and `Konu` values the test ran with
    int questions = 0, correct = 0, wrong = 0, rate = 0;
    std::string totalTime;        // "00:12:31"
    std::string unitName, topicName;   // from the bank's lists; "" for mixed tests
    std::optional<int> net;       // in quarters, as stored; none on lines from before it was kept
    bool operator==(const Entry&) const = default;
};

// The test's net in quarters: the stored one, else worked out from its counts.
int NetOf(const Entry& entry);

// Appends the line of a just-written record. `when`, the names and the net are
// filled here (the wall clock, the bank's unit and topic lists, the counts) when
// left empty.
void Note(Entry entry);
// The same in two steps, for a finish that writes several keys in one
// transaction: the entry with its time and names filled (outside it, once),
// then its line appended in it.
Entry Prepared(Entry entry);
void Note(ov::PreferencesStore::Transaction& tx, const Entry& prepared);


// The lines in stored order; a damaged line is skipped with a warning.
std::vector<Entry> Read();

// Deletes the key (the statistics store's clearing does this first).
void Clear();

// One statistics record for the list of past tests.
struct PastTest {
    int number = 0;                 // its place in the statistics value, from 1
    ovelta::stats::Record fields;   // as stored
    std::optional<Entry> detail;    // its companion line, when one matches
};

// Every record, newest first, each with its companion line when one matches its
// number and counts: of the store, or of records already read from it.
std::vector<PastTest> NewestFirst();
std::vector<PastTest> NewestFirst(const std::vector<ovelta::stats::Record>& records);

// Words for a past test: "Sınav · Ünite 3 · Konu 2", "Sayılar › Temel
// Kavramlar", "25.12.2026 14:05 · 00:12:31".
std::string Title(const Entry& entry);
std::string Place(const Entry& entry);
std::string When(const Entry& entry);

}  // namespace ovelta::history
