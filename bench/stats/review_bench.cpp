// The review schedule at the main menu's start: the due count its entry shows,
// over 10 000 scheduled questions of which the 20 due name real questions of the
// shipped bank (so the check against the bank parses their file), measured as
// the entry computes it.
#include "bench_support.h"

#include "bank/question_ref.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "stats/review_day.h"
#include "stats/review_schedule.h"

namespace {

using namespace ovbench;

constexpr int kScheduled = 10000;
constexpr int kDue = 20;

void BM_ReviewDueCountAtMenuStart(benchmark::State& state) {
    auto host = MakeHost();
    const int today = ovelta::review::Today();
    const auto bank = ov::Resources::LoadText("bank/hepsi.xml");
    std::vector<int> indices;
    for (int i = 0; i < kDue; ++i) indices.push_back(i);
    const auto refs = ov::bank::RefsAt("hepsi.xml", bank ? bank->text : "", indices);
    std::string value;
    for (int i = 0; i < kScheduled; ++i) {
        if (i) value += '\n';
        const bool due = i < kDue && refs[size_t(i)];
        char fp[17];
        std::snprintf(fp, sizeof fp, "%016x", i + 1);
        value += (due ? refs[size_t(i)]->fingerprint : std::string(fp)) + "|hepsi.xml|" + std::to_string(i % 1000) +
                 "|3.714500|5.161800|" + ovelta::review::DateText(today - 4) + "|" +
                 ovelta::review::DateText(due ? today - 1 : today + 1 + i % 300);
    }
    ov::Prefs().SetString(std::string(ovelta::review::kKey), value);
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        const int count = ovelta::review::CheckDue(today);
        samples.Add(MillisSince(start));
        if (count != kDue) state.SkipWithError("the due count is not 20");
    }
    samples.Report(state, "due count over 10 000 scheduled questions at menu start (20 due, checked against the bank)",
                   "ms", 5.0);
}
BENCHMARK(BM_ReviewDueCountAtMenuStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
