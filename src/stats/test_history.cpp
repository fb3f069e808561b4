// The test history: its line format, noting a finished test, and joining the
// lines with the statistics records for the list of past tests.
#include "stats/test_history.h"

#include <cstdio>

#include "bank/bank_files.h"
#include "bank/bank_labels.h"
#include "bank/test_choice.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/wall_clock.h"
#include "stats/net.h"
#include "stats/stored_fields.h"

namespace ovelta::history {
namespace {

constexpr int kFields = 13;          // the net last
constexpr int kFieldsBeforeNet = 12;   // lines written before the net was kept

const std::string& historyKey() {
    static const std::string k(kKey);
    return k;
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '%': out += "%25"; break;
            case '|': out += "%7C"; break;
            case '\n': out += "%0A"; break;
            case '\r': out += "%0D"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string_view code = text.substr(i + 1, 2);
            const char c = code == "25" ? '%' : code == "7C" ? '|' : code == "0A" ? '\n' : code == "0D" ? '\r' : 0;
            if (c) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

using ovelta::stats::ReadNumber;
using ovelta::stats::SplitFields;

std::string FormatLine(const Entry& e) {
    const std::string kind = e.kind == Kind::Exam ? "sinav" : "test";
    return std::to_string(e.record) + "|" + Escape(e.when) + "|" + kind + "|" + std::to_string(e.unite) + "|" +
           std::to_string(e.konu) + "|" + std::to_string(e.questions) + "|" + std::to_string(e.correct) + "|" +
           std::to_string(e.wrong) + "|" + std::to_string(e.rate) + "|" + Escape(e.totalTime) + "|" +
           Escape(e.unitName) + "|" + Escape(e.topicName) + "|" + ovelta::stats::StoredNet(NetOf(e));
}

std::optional<Entry> ParseLine(std::string_view line) {
    const std::vector<std::string_view> f = SplitFields(line, '|');
    if ((f.size() != kFields && f.size() != kFieldsBeforeNet) || (f[2] != "test" && f[2] != "sinav"))
        return std::nullopt;
    Entry e;
    int* numbers[] = {&e.record, &e.unite, &e.konu, &e.questions, &e.correct, &e.wrong, &e.rate};
    const int at[] = {0, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 7; ++i) {
        const auto n = ReadNumber(f[size_t(at[i])]);
        if (!n) return std::nullopt;
        *numbers[i] = *n;
    }
    e.when = Unescape(f[1]);
    e.kind = f[2] == "sinav" ? Kind::Exam : Kind::Practice;
    e.totalTime = Unescape(f[9]);
    e.unitName = Unescape(f[10]);
    e.topicName = Unescape(f[11]);
    if (f.size() == kFields) {
        e.net = ovelta::stats::ReadStoredNet(f[12]);
        if (!e.net) return std::nullopt;
    }
    return e;
}

std::string Stamp() {
    const ov::LocalStamp t = ov::LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

ov::bank::TestChoice Choice(const Entry& e) {
    return {e.unite, e.konu};
}

// The unit's and topic's names from the bank the app runs on ("" when absent).
void FillNames(Entry& e) {
    if (!Choice(e).isTopic()) return;
    using ov::bank::BankFile;
    if (e.unitName.empty())
        if (const auto units = ov::Resources::LoadText(ov::bank::AssetPath(BankFile::UnitList)))
            for (const ov::bank::UnitLabel& u : ov::bank::ReadUnitLabels(units->text))
                if (u.number == e.unite) e.unitName = u.name;
    if (e.topicName.empty())
        if (const auto topics = ov::Resources::LoadText(ov::bank::AssetPath(BankFile::TopicList)))
            for (const ov::bank::TopicLabel& t : ov::bank::TopicsOfUnit(ov::bank::ReadTopicLabels(topics->text), e.unite))
                if (t.number == e.konu) e.topicName = t.name;
}

bool Matches(const Entry& e, const ovelta::stats::Record& fields) {
    const ovelta::stats::RecordView record = ovelta::stats::View(fields);
    return record.questions == e.questions && record.correct == e.correct && record.wrong == e.wrong;
}

}  // namespace

int NetOf(const Entry& entry) {
    return entry.net.value_or(ovelta::stats::NetQuarters(entry.correct, entry.wrong));
}

Entry Prepared(Entry entry) {
    if (entry.when.empty()) entry.when = Stamp();
    if (!entry.net) entry.net = NetOf(entry);
    FillNames(entry);
    return entry;
}

void Note(ov::PreferencesStore::Transaction& tx, const Entry& prepared) {
    const std::string line = FormatLine(prepared);
    const std::optional<std::string> stored = tx.StoredString(historyKey());
    tx.SetString(historyKey(), stored && !stored->empty() ? *stored + "\n" + line : line);
}

void Note(Entry entry) {
    const Entry prepared = Prepared(std::move(entry));
    ov::Prefs().Transact([prepared](ov::PreferencesStore::Transaction& tx) { Note(tx, prepared); });
}

std::vector<Entry> Read() {
    std::vector<Entry> entries;
    const std::string value = ov::Prefs().GetString(historyKey());
    if (value.empty()) return entries;
    int lineNo = 0;
    for (std::string_view line : SplitFields(value, '\n')) {
        ++lineNo;
        if (auto e = ParseLine(line)) {
            entries.push_back(std::move(*e));
            continue;
        }
        ov::Log::Warning("test_history.cpp: preference " + historyKey() + ", line " + std::to_string(lineNo) +
                         ": not a test line, skipped: \"" + std::string(line) + "\"");
    }
    return entries;
}

void Clear() {
    ov::Prefs().DeleteKey(historyKey());
}

std::vector<PastTest> NewestFirst() {
    return NewestFirst(ovelta::stats::ReadTable());
}

std::vector<PastTest> NewestFirst(const std::vector<ovelta::stats::Record>& records) {
    const std::vector<Entry> entries = Read();
    // The latest line for a number wins: after a clear the numbers start again.
    std::vector<const Entry*> latest(records.size() + 1, nullptr);
    for (const Entry& e : entries)
        if (e.record >= 1 && e.record <= int(records.size())) latest[size_t(e.record)] = &e;
    std::vector<PastTest> out;
    out.reserve(records.size());
    for (int n = int(records.size()); n >= 1; --n) {
        PastTest past{n, records[size_t(n - 1)], std::nullopt};
        if (const Entry* e = latest[size_t(n)]; e && Matches(*e, past.fields)) past.detail = *e;
        out.push_back(std::move(past));
    }
    return out;
}

std::string Title(const Entry& e) {
    return ov::bank::Title(Choice(e), e.kind == Kind::Exam, e.questions);
}

std::string Place(const Entry& e) {
    if (const auto source = ov::bank::Source(Choice(e), e.kind == Kind::Exam)) return std::string(*source);
    if (e.unitName.empty() || e.topicName.empty()) return e.unitName + e.topicName;
    return e.unitName + " › " + e.topicName;
}

std::string When(const Entry& e) {
    // "2026-12-25 14:05" is shown the Turkish way, "25.12.2026 14:05".
    std::string date = e.when;
    if (date.size() >= 10 && date[4] == '-' && date[7] == '-')
        date = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4) + date.substr(10);
    return e.totalTime.empty() ? date : date + " · " + e.totalTime;
}

}  // namespace ovelta::history
