// A list kept under one preference key, one entry a line of '|'-separated
// fields: read whole, a damaged line skipped with a warning that names the
// owning file, the key, the line and the form a line should have; changed in
// one read-change-write of the key, an empty list deleting it. The mistakes
// and the review schedule keep their entries so, each with its own line form.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

namespace ovelta::stats {

inline constexpr char kListLineSeparator = '\n';
inline constexpr char kListFieldSeparator = '|';

// Calls `each(line, lineNo)` for every line of a stored value, numbered from 1;
// an empty value has none.
template <typename Each>
void ForEachStoredLine(std::string_view value, Each each) {
    int lineNo = 0;
    while (!value.empty()) {
        ++lineNo;
        const std::size_t end = value.find(kListLineSeparator);
        each(value.substr(0, end), lineNo);
        value = end == std::string_view::npos ? std::string_view() : value.substr(end + 1);
    }
}

template <typename Entry>
struct StoredList {
    std::string_view key;
    std::string_view owner;      // the source file its warnings name
    std::string_view lineForm;   // "file|index|…", as its warnings show it
    std::optional<Entry> (*parseLine)(std::string_view line);
    std::string (*formatLine)(const Entry& entry);

    std::vector<Entry> Parse(std::string_view value) const {
        std::vector<Entry> entries;
        ForEachStoredLine(value, [&](std::string_view line, int lineNo) {
            if (std::optional<Entry> e = parseLine(line)) {
                entries.push_back(std::move(*e));
                return;
            }
            ov::Log::Warning(std::string(owner) + ": preference " + std::string(key) + ", line " +
                             std::to_string(lineNo) + ": not \"" + std::string(lineForm) + "\", skipped: \"" +
                             std::string(line) + "\"");
        });
        return entries;
    }

    std::string Format(const std::vector<Entry>& entries) const {
        std::string out;
        for (const Entry& e : entries) {
            if (!out.empty()) out += kListLineSeparator;
            out += formatLine(e);
        }
        return out;
    }

    std::vector<Entry> Read() const { return Parse(ov::Prefs().GetString(std::string(key))); }

    // One read-change-write of the key in `tx`.
    template <typename Change>
    void UpdateIn(ov::PreferencesStore::Transaction& tx, const Change& change) const {
        const std::string k(key);
        std::vector<Entry> entries = Parse(tx.StoredString(k).value_or(""));
        change(entries);
        if (entries.empty()) tx.DeleteKey(k);
        else tx.SetString(k, Format(entries));
    }

    // The same in a transaction of its own. The change may run more than once
    // (the store's Edit), so it owns what it uses.
    template <typename Change>
    void Update(Change change) const {
        ov::Prefs().Transact([list = *this, change](ov::PreferencesStore::Transaction& tx) { list.UpdateIn(tx, change); });
    }
};

}  // namespace ovelta::stats
