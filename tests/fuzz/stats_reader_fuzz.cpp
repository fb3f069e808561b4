// Fuzz target: the statistics reader on any stored `istatistik` value, through
// an in-memory preferences store. Every row must have six fields, the text view
// must be the value with each "|" widened to three blanks, and an exam record
// appended after any value must read back as the last row (or be refused when
// its time texts hold a separator). The first input byte splits the rest into
// the stored value and two time texts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "stats/stats_store.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        ov::Log::SetEcho(false);
        ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
        return true;
    }();
    (void)once;
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = rest.empty() ? 0 : data[0] % (rest.size() + 1);
    const std::string value = rest.substr(0, cut);
    const std::string times = rest.substr(cut);
    const std::string key(ovelta::stats::kKey);

    ov::Prefs().SetString(key, value);
    const auto rows = ovelta::stats::ReadTable();
    Require(!rows.empty());
    for (const auto& row : rows) Require(row.size() == size_t(ovelta::stats::kFieldCount));
    size_t bars = 0;
    for (char c : value) bars += c == ovelta::stats::kFieldSeparator;
    Require(ovelta::stats::ReadText().size() == value.size() + 2 * bars);

    ovelta::stats::ExamRecord exam{20, 13, 5, 65, times.substr(0, times.size() / 2), times.substr(times.size() / 2)};
    if (ovelta::stats::AppendExam(exam)) {
        const auto after = ovelta::stats::ReadTable();
        Require(after.size() == rows.size() + 1);
        Require(after.back()[4] == exam.totalTime && after.back()[5] == exam.perQuestion);
    }
    ovelta::stats::Clear();
    Require(!ovelta::stats::HasRecords() && ovelta::stats::ReadTable().empty() && ovelta::stats::ReadText().empty());
    ov::Log::TakeRecorded();
    return 0;
}
