// The statistics store: writing, reading and clearing the `istatistik` value.
#include "stats/stats_store.h"

#include <algorithm>
#include <memory>

#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "stats/stored_fields.h"
#include "stats/test_history.h"

namespace ovelta::stats {
namespace {

const std::string& recordsKey() {
    static const std::string k(kKey);
    return k;
}

// Decimal text with "0" in front until it has `width` characters.
std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string Join(const Record& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += kFieldSeparator;
        out += fields[i];
    }
    return out;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = SplitFields(text, separator);
    return {pieces.begin(), pieces.end()};
}

// The edit may run again later (the store keeps it while another instance
// holds the file), so it owns the record text and the number it counts.
int Append(const std::string& recordText);

}  // namespace

// The stored value is read and extended in the caller's transaction, so a record
// another instance on the same data folder appended meanwhile stays; the
// record's number is counted from the value it extends.
int AppendRecord(ov::PreferencesStore::Transaction& tx, const std::string& recordText) {
    const std::optional<std::string> stored = tx.StoredString(recordsKey());
    if (!stored) {
        tx.SetString(recordsKey(), recordText);
        return 1;
    }
    tx.SetString(recordsKey(), *stored + kRecordSeparator + recordText);
    return int(std::count(stored->begin(), stored->end(), kRecordSeparator)) + 2;
}

namespace {

int Append(const std::string& recordText) {
    auto number = std::make_shared<int>(1);
    ov::Prefs().Transact([recordText, number](ov::PreferencesStore::Transaction& tx) {
        *number = AppendRecord(tx, recordText);
    });
    return *number;
}

// A stored field without the newline that ends a practice record.
std::string WithoutLineEnd(std::string field) {
    while (!field.empty() && (field.back() == '\n' || field.back() == '\r')) field.pop_back();
    return field;
}

}  // namespace

RecordView View(const Record& fields) {
    auto field = [&](std::size_t i) -> std::string_view { return i < fields.size() ? fields[i] : std::string_view(); };
    RecordView view;
    view.kind = field(5).ends_with('\n') ? RecordKind::Practice : RecordKind::Exam;
    view.questions = ReadNumber(field(0));
    view.correct = ReadNumber(field(1));
    view.wrong = ReadNumber(field(2));
    if (const auto rate = ReadNumber(field(3)); rate && *rate >= 0 && *rate <= 100) view.rate = rate;
    view.totalTime = WithoutLineEnd(std::string(field(4)));
    view.perQuestion = WithoutLineEnd(std::string(field(5)));
    return view;
}

std::string ShownText(const Record& fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text += "   ";
        text += WithoutLineEnd(field);
    }
    return text;
}

bool Refuses(const ExamRecord& record) {
    for (const std::string* time : {&record.totalTime, &record.perQuestion}) {
        if (time->find(kRecordSeparator) != std::string::npos || time->find(kFieldSeparator) != std::string::npos) {
            ov::Log::Warning("stats_store.cpp: AppendExam: time text \"" + *time +
                             "\" holds a record or field separator; no record written");
            return true;
        }
    }
    return false;
}

std::string PracticeTotalTime(const PracticeRecord& r) {
    return ov::TwoDigits(r.hours) + ":" + ov::TwoDigits(r.minutes) + ":" + ov::TwoDigits(r.seconds);
}

std::string FormatPractice(const PracticeRecord& r) {
    using ov::TwoDigits;
    Record fields = {
        TwoDigits(r.questions),
        TwoDigits(r.correct),
        TwoDigits(r.wrong),
        Padded(r.rate, 3),
        PracticeTotalTime(r),
        TwoDigits(r.perQuestionMinutes) + ":" + TwoDigits(r.perQuestionSeconds),
    };
    return Join(fields) + "\n";
}

std::string FormatExam(const ExamRecord& r) {
    Record fields = {std::to_string(r.questions), std::to_string(r.correct), std::to_string(r.wrong),
                     std::to_string(r.rate), r.totalTime, r.perQuestion};
    return Join(fields);
}

std::optional<int> AppendPractice(const PracticeRecord& record) {
    return Append(FormatPractice(record));
}

std::optional<int> AppendExam(const ExamRecord& record) {
    if (Refuses(record)) return std::nullopt;
    return Append(FormatExam(record));
}

bool HasRecords() {
    return ov::Prefs().HasKey(recordsKey());
}

std::vector<Record> ReadTable() {
    std::vector<Record> rows;
    if (!HasRecords()) return rows;
    const std::string value = ov::Prefs().GetString(recordsKey());
    int row = 0;
    for (const std::string& piece : Split(value, kRecordSeparator)) {
        ++row;
        Record fields = Split(piece, kFieldSeparator);
        if (fields.size() < kFieldCount) {
            ov::Log::Warning("stats_store.cpp: ReadTable: record " + std::to_string(row) + " has " +
                             std::to_string(fields.size()) + " fields instead of 6; the rest shown empty");
        }
        fields.resize(kFieldCount);
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::string ReadText() {
    if (!HasRecords()) return "";
    const std::string value = ov::Prefs().GetString(recordsKey());
    std::string out;
    out.reserve(value.size() + value.size() / 4);
    for (char ch : value) {
        if (ch == kFieldSeparator) out += "   ";
        else out += ch;
    }
    return out;
}

void Clear() {
    ovelta::history::Clear();
    ov::Prefs().DeleteKey(recordsKey());
}

}  // namespace ovelta::stats
