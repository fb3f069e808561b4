// The statistics: the main menu's table opened over 10 000 stored records (the
// panel call that builds one row per record, then the first frame that shows
// it, drawn offscreen at 1080 x 1920), and one record appended to a store of
// 10 000 on a real file (SQLite, synchronous commit) in a temporary folder, and
// the statistics screen filled over those records with their history lines.
#include "bench_support.h"

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "screens/load_giris.h"
#include "stats/stats_store.h"
#include "stats/test_history.h"

namespace {

using namespace ovbench;

constexpr int kRecords = 10000;

// 10 000 records, practice and exam ones in turn, as the store writes them.
std::string TenThousandRecords() {
    std::string value;
    for (int i = 0; i < kRecords; ++i) {
        if (i) value += ovelta::stats::kRecordSeparator;
        if (i % 2 == 0) value += ovelta::stats::FormatPractice({10, 7 + i % 4, 3 - i % 4, 70 + i % 30, 0, 4, i % 60, 0, 25});
        else value += ovelta::stats::FormatExam({20, 13, 5, 65, "00:12:31", "00:00:37"});
    }
    return value;
}

void BM_StatTableOpen(benchmark::State& state) {
    auto host = MakeHost("", true);
    ov::Prefs().SetInt("firstTime", 1);
    ov::Prefs().SetInt("anaMenuCount", 100);
    ov::Prefs().SetString(std::string(ovelta::stats::kKey), TenThousandRecords());
    host->Load("HazirlikScene1");
    host->Frames(10);
    ov::Engine& engine = ov::Engine::Get();
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        LoadGiris::instance->StatPanel();
        engine.RequestDraw();
        host->Frames(1);
        samples.Add(MillisSince(start));
        if (LoadGiris::instance->veriTable->childCount() != kRecords) state.SkipWithError("the table is not full");
        LoadGiris::instance->StatPanelClose();
        host->Frames(1);
    }
    ov::Log::TakeRecorded();
    samples.Report(state, "statistics table of 10 000 records opens (rows + first frame)", "ms", 100.0);
}
BENCHMARK(BM_StatTableOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The statistics screen over the same 10 000 records, each with its history
// line: the reading that fills the chart, the list of past tests (the newest
// 500 rows and the notice of the older ones) and the text of all 10 000, then
// the first frame that shows them.
void BM_StatisticsScreenOpen(benchmark::State& state) {
    auto host = MakeHost("", true);
    const std::string records = TenThousandRecords();
    ov::Prefs().SetString(std::string(ovelta::stats::kKey), records);
    std::string lines;
    for (int i = 0; i < kRecords; ++i) {
        const bool exam = i % 2 == 1;
        lines += (i ? "\n" : "") + std::to_string(i + 1) + "|2026-12-01 10:00|" + (exam ? "sinav" : "test") +
                 "|3|2|" + (exam ? "20|13|5|65" : "10|" + std::to_string(7 + i % 4) + "|" +
                                                 std::to_string(3 - i % 4) + "|" + std::to_string(70 + i % 30)) +
                 "|00:04:12|Rasyonel ve Ondalık Sayılar|Asal Sayılar ve Asal Çarpanlar";
    }
    ov::Prefs().SetString(std::string(ovelta::history::kKey), lines);
    host->Load("IstatistikScene");
    host->Frames(2);
    ov::Engine& engine = ov::Engine::Get();
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        host->Call("Istatistik.IstatistikOku", std::nullopt);
        engine.RequestDraw();
        host->Frames(1);
        samples.Add(MillisSince(start));
    }
    ov::Log::TakeRecorded();
    samples.Report(state, "statistics screen of 10 000 records fills (chart, 500 newest past tests, text + first frame)",
                   "ms", 100.0);
}
BENCHMARK(BM_StatisticsScreenOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AppendRecordDurable(benchmark::State& state) {
    auto host = MakeHost();
    ov::Prefs().SetString(std::string(ovelta::stats::kKey), TenThousandRecords());
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        ovelta::stats::AppendPractice({10, 7, 3, 70, 0, 4, 12, 0, 25});
        samples.Add(MillisSince(start));
    }
    ov::Log::TakeRecorded();
    samples.Report(state, "append one record, durable (store of 10 000 on disk)", "ms", 5.0);
}
BENCHMARK(BM_AppendRecordDurable)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
