// The review schedule: its line format, the model's update for each answer, the
// due count and the session of the most overdue questions.
#include "stats/review_schedule.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "bank/question_lookup.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "stats/review_day.h"
#include "stats/study_plan.h"
#include "stats/stored_fields.h"
#include "stats/stored_list.h"

namespace ovelta::review {
namespace {

using ovelta::stats::ForEachStoredLine;
using ovelta::stats::kListFieldSeparator;

constexpr std::size_t kPlanFields = 7;

const std::string& key() {
    static const std::string k(kKey);
    return k;
}

std::optional<double> ReadDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

std::string DecimalText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(buffer, end) : std::string("1");
}

std::optional<Entry> ParsePlanLine(std::string_view line) {
    const std::vector<std::string_view> f = ovelta::stats::SplitFields(line, kListFieldSeparator);
    if (f.size() != kPlanFields || f[0].empty() || !ov::bank::IsQuestionFile(std::string(f[1]))) return std::nullopt;
    const auto index = ovelta::stats::ReadNumber(f[2]);
    const auto stability = ReadDecimal(f[3]);
    const auto difficulty = ReadDecimal(f[4]);
    const auto last = ReadDate(f[5]);
    const auto due = ReadDate(f[6]);
    if (!index || *index < 0 || !stability || !difficulty || !last || !due) return std::nullopt;
    Entry e;
    static_cast<ov::bank::QuestionRef&>(e) = {std::string(f[1]), *index, std::string(f[0])};
    e.memory = {*stability, *difficulty};
    e.lastDay = *last;
    e.dueDay = *due;
    return e;
}

std::string FormatPlanLine(const Entry& e) {
    constexpr char bar = kListFieldSeparator;
    return e.fingerprint + bar + e.file + bar + std::to_string(e.index) + bar + DecimalText(e.memory.stability) + bar +
           DecimalText(e.memory.difficulty) + bar + DateText(e.lastDay) + bar + DateText(e.dueDay);
}

constexpr ovelta::stats::StoredList<Entry> kReviewPlan{
    kKey, "review_schedule.cpp", "fingerprint|file|index|stability|difficulty|last|due", ParsePlanLine, FormatPlanLine};

// The due day of every line whose due field reads; the rest of a line is not
// parsed (the menu counts over the whole schedule when it opens).
template <typename Each>
void ForEachDue(Each each) {
    const std::string value = ov::Prefs().GetString(key());
    ForEachStoredLine(value, [&](std::string_view line, int) {
        const std::size_t bar = line.rfind(kListFieldSeparator);
        if (bar == std::string_view::npos) return;
        if (const auto due = ReadDate(line.substr(bar + 1))) each(*due);
    });
}

// The due entries, earliest due first, the weaker memory first on one day.
std::vector<Entry> DueEntries(int day) {
    // Only the due lines are parsed whole: the menu asks over the whole schedule.
    std::vector<Entry> due;
    const std::string value = ov::Prefs().GetString(key());
    ForEachStoredLine(value, [&](std::string_view line, int) {
        const std::size_t bar = line.rfind(kListFieldSeparator);
        const auto dueDay = bar == std::string_view::npos ? std::nullopt : ReadDate(line.substr(bar + 1));
        if (!dueDay || *dueDay > day) return;
        if (auto e = ParsePlanLine(line)) due.push_back(std::move(*e));
    });
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        if (a.dueDay != b.dueDay) return a.dueDay < b.dueDay;
        return a.memory.stability < b.memory.stability;
    });
    return due;
}

void Forget(std::vector<std::string> fingerprints) {
    if (fingerprints.empty()) return;
    kReviewPlan.Update([fingerprints](std::vector<Entry>& entries) {
        std::erase_if(entries, [&](const Entry& e) {
            return std::find(fingerprints.begin(), fingerprints.end(), e.fingerprint) != fingerprints.end();
        });
    });
}

}  // namespace

std::vector<Entry> Read() {
    return kReviewPlan.Read();
}

void Note(ov::PreferencesStore::Transaction& tx, const std::vector<Answered>& answers, int today) {
    if (answers.empty()) return;
    kReviewPlan.UpdateIn(tx, [&answers, today](std::vector<Entry>& entries) {
        std::unordered_map<std::string, std::size_t> at;
        for (std::size_t i = 0; i < entries.size(); ++i) at.emplace(entries[i].fingerprint, i);
        for (const Answered& a : answers) {
            const Grade grade = a.right ? Grade::Good : Grade::Again;
            const auto known = at.find(a.question.fingerprint);
            if (known == at.end()) {
                // A question seen for the first time; one from a gathered text
                // without its bank place has nowhere to come back from.
                if (!ov::bank::IsQuestionFile(a.question.file)) continue;
                Entry e;
                static_cast<ov::bank::QuestionRef&>(e) = a.question;
                e.memory = FirstReview(grade);
                e.lastDay = today;
                e.dueDay = today + IntervalDays(e.memory);
                at.emplace(e.fingerprint, entries.size());
                entries.push_back(std::move(e));
                continue;
            }
            Entry& e = entries[known->second];
            e.memory = NextReview(e.memory, today - e.lastDay, grade);
            e.lastDay = today;
            e.dueDay = today + IntervalDays(e.memory);
        }
    });
    const int solved = int(std::count_if(answers.begin(), answers.end(), [](const Answered& a) { return !a.blank; }));
    plan::NoteSolved(tx, today, solved);
}

void NoteAnswers(const std::vector<Answered>& answers) {
    if (answers.empty()) return;
    ov::Prefs().Transact([answers, today = Today()](ov::PreferencesStore::Transaction& tx) { Note(tx, answers, today); });
}

int DueCount(int day) {
    int count = 0;
    ForEachDue([&](int due) { count += due <= day; });
    return count;
}

int CheckDue(int day) {
    if (!ov::Prefs().HasKey(key())) return 0;
    ov::bank::QuestionLookup bank;
    std::vector<std::string> gone;
    int left = 0;
    for (const Entry& e : DueEntries(day)) {
        if (bank.Find(e)) ++left;
        else gone.push_back(e.fingerprint);
    }
    Forget(gone);
    return left;
}

std::optional<NextDue> NextAfter(int day) {
    std::optional<NextDue> next;
    ForEachDue([&](int due) {
        if (due <= day) return;
        if (!next || due < next->day) next = NextDue{due, 1};
        else if (due == next->day) ++next->count;
    });
    return next;
}

Session PrepareSession(int day) {
    Session session;
    ov::bank::QuestionLookup bank;
    std::vector<std::string> gone;
    session.bankText = "<questions>";
    for (Entry& e : DueEntries(day)) {
        if (int(session.entries.size()) == kSessionSize) break;
        const ov::xml::Node question = bank.Find(e);
        if (!question) {
            gone.push_back(e.fingerprint);
            continue;
        }
        session.bankText += "<question>" + question.InnerMarkup() + "</question>";
        session.entries.push_back(std::move(e));
    }
    session.bankText += "</questions>";
    Forget(gone);
    return session;
}

}  // namespace ovelta::review
