// Progress per topic: the two value formats, noting answers and rates, and
// counting a topic's figures over its unit file.
#include "stats/topic_progress.h"

#include <algorithm>
#include <map>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "stats/stored_fields.h"

namespace ovelta::progress {
namespace {

using ovelta::stats::ReadNumber;
using ovelta::stats::SplitFields;

// Lines of a value split into fields; a line without `fields` fields is skipped
// with a warning naming the key.
std::vector<std::vector<std::string_view>> Lines(std::string_view key, std::string_view value, std::size_t fields) {
    std::vector<std::vector<std::string_view>> out;
    if (value.empty()) return out;
    int lineNo = 0;
    for (std::string_view line : SplitFields(value, '\n')) {
        ++lineNo;
        std::vector<std::string_view> parts = SplitFields(line, '|');
        if (parts.size() == fields && !parts[0].empty()) {
            out.push_back(std::move(parts));
            continue;
        }
        ov::Log::Warning("topic_progress.cpp: preference " + std::string(key) + ", line " + std::to_string(lineNo) +
                         ": not " + std::to_string(fields) + " fields, skipped: \"" + std::string(line) + "\"");
    }
    return out;
}

// Fingerprint -> answered right at least once.
using SeenMap = std::map<std::string, bool>;

SeenMap ParseSeen(std::string_view value) {
    SeenMap seen;
    for (const auto& f : Lines(kSeenKey, value, 2)) seen[std::string(f[0])] = f[1] == "1";
    return seen;
}

std::string FormatSeen(const SeenMap& seen) {
    std::string out;
    for (const auto& [fingerprint, right] : seen) {
        if (!out.empty()) out += '\n';
        out += fingerprint + (right ? "|1" : "|0");
    }
    return out;
}

}  // namespace

void NoteSeen(ov::PreferencesStore::Transaction& tx, const std::vector<Answered>& answers) {
    if (answers.empty()) return;
    const std::string key(kSeenKey);
    SeenMap seen = ParseSeen(tx.StoredString(key).value_or(""));
    for (const Answered& a : answers) {
        bool& right = seen[a.question.fingerprint];
        right = right || a.right;
    }
    tx.SetString(key, FormatSeen(seen));
}

void NoteAnswers(const std::vector<Answered>& answers) {
    if (answers.empty()) return;
    ov::Prefs().Transact([answers](ov::PreferencesStore::Transaction& tx) { NoteSeen(tx, answers); });
}

void NoteAnswers(const std::string& file, std::string_view bankText, const std::vector<Answer>& answers) {
    std::vector<int> indices;
    for (const Answer& a : answers) indices.push_back(a.index);
    const auto refs = ov::bank::RefsAt(file, bankText, indices);
    std::vector<Answered> answered;
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (refs[i]) answered.push_back({*refs[i], answers[i].right});
    NoteAnswers(answered);
}

void NoteTopicRate(ov::PreferencesStore::Transaction& tx, int unit, int topic, int rate) {
    const std::string key(kBestKey);
    std::map<std::pair<int, int>, int> best;
    const std::string value = tx.StoredString(key).value_or("");   // the lines below are views into it
    for (const auto& f : Lines(kBestKey, value, 3)) {
        const auto u = ReadNumber(f[0]), k = ReadNumber(f[1]), r = ReadNumber(f[2]);
        if (u && k && r) best[{*u, *k}] = *r;
    }
    int& kept = best.try_emplace({unit, topic}, rate).first->second;
    kept = std::max(kept, rate);
    std::string out;
    for (const auto& [place, r] : best) {
        if (!out.empty()) out += '\n';
        out += std::to_string(place.first) + "|" + std::to_string(place.second) + "|" + std::to_string(r);
    }
    tx.SetString(key, out);
}

void NoteTopicRate(int unit, int topic, int rate) {
    ov::Prefs().Transact(
        [unit, topic, rate](ov::PreferencesStore::Transaction& tx) { NoteTopicRate(tx, unit, topic, rate); });
}

TopicFigures Figures(int unit, int topic) {
    TopicFigures figures;
    const std::string bestValue = ov::Prefs().GetString(std::string(kBestKey));   // the lines are views into it
    for (const auto& f : Lines(kBestKey, bestValue, 3))
        if (ReadNumber(f[0]) == unit && ReadNumber(f[1]) == topic) figures.best = ReadNumber(f[2]);
    if (unit < 1 || unit > ov::bank::kUnitCount) return figures;
    const std::string file = ov::bank::FileName(ov::bank::BankFile::Unit, unit);
    const auto text = ov::Resources::LoadText(ov::bank::AssetPath(ov::bank::BankFile::Unit, unit));
    if (!text) return figures;
    const SeenMap seen = ParseSeen(ov::Prefs().GetString(std::string(kSeenKey)));
    const ov::xml::Document doc = ov::bank::ParseBankText(text->text, file);
    const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);
    const int count = int(ov::bank::CountQuestions(doc));
    using ov::bank::QuestionChild;
    for (int i = 0; i < count; ++i) {
        const ov::bank::ReadPlace place{file, i};
        const ov::xml::Node q = ov::bank::EntryAt(questions, i, place);
        if (!q) continue;
        const ov::xml::Node u = ov::bank::ChildByName(q, QuestionChild::Unite, place);
        const ov::xml::Node k = ov::bank::ChildByName(q, QuestionChild::Konu, place);
        if (!u || !k) continue;
        const auto un = ov::bank::ReadInt(u.InnerMarkup(), "unite", place);
        const auto kn = ov::bank::ReadInt(k.InnerMarkup(), "konu", place);
        if (!un || !kn || *un != unit || *kn != topic) continue;
        ++figures.questions;
        const auto at = seen.find(ov::bank::Fingerprint(q));
        if (at == seen.end()) continue;
        ++figures.seen;
        if (at->second) ++figures.right;
    }
    return figures;
}

}  // namespace ovelta::progress
