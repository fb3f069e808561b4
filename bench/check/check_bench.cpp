// The bank check of a minified unit file: the whole file on one line, one
// warning per question (a repeated option). 32 MB with 100 000 warnings against
// two 16 MB halves with 50 000 each: a linear check takes about as long as the
// two halves together; the row's bound is twice that, judged within the run.
// Then rows of growth, each judged within the run on the cost per unit of input
// at its largest size against twice that at its smallest (a scan per item of
// the input costs the size ratio more per unit): one question text of nothing
// but character references (&amp;) checked at 1, 4 and 32 MiB and imported from
// Moodle XML at 1, 4 and 16 MiB, and a CSV of 30 000 and 300 000 distinct unit
// and topic names imported. Last, a 50 MB CSV imported (read, laid out and
// refused up front, as its bank would pass a bank file's limit) within 5 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bank/bank_check.h"
#include "bank/import/bank_import.h"
#include "bank/import/bank_writer.h"
#include "bank/import/source_formats.h"

namespace {

using Clock = std::chrono::steady_clock;

// `questions` questions of unit 1 on one line, `bytes` long in all (the
// question texts padded to reach it).
std::string OneLineUnitFile(int questions, std::size_t bytes) {
    const std::string head = "<question><unite>1</unite><konu>1</konu><soru>";
    const std::string tail =
        "</soru><cevapA>1</cevapA><cevapB>1</cevapB><cevapC>3</cevapC><cevapD>4</cevapD><cevapE>5</cevapE>"
        "<cevap>3</cevap><image></image></question>";
    const std::string open = "<?xml version=\"1.0\" encoding=\"utf-8\"?><questions>";
    const std::string close = "</questions>";
    const std::size_t fixed = open.size() + close.size() + questions * (head.size() + tail.size());
    const std::size_t pad = bytes > fixed ? (bytes - fixed) / questions : 1;
    std::string padding(std::min<std::size_t>(pad, 1990), 'x');   // within the text length limit
    for (std::size_t i = 9; i < padding.size(); i += 10) padding[i] = ' ';
    std::string text;
    text.reserve(bytes + 4096);
    text += open;
    for (int i = 0; i < questions; ++i) text += head + padding + tail;
    return text + close;
}

double CheckMillis(const ov::bank::BankTexts& texts) {
    const auto start = Clock::now();
    const ov::bank::CheckReport report = ov::bank::CheckBankTexts(texts, "bench", {}, {});
    benchmark::DoNotOptimize(report.findings.data());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

ov::bank::BankTexts BankWithUnitFile(std::string unitFile) {
    ov::bank::BankTexts texts;
    texts.units[0] = std::move(unitFile);
    for (int unit = 2; unit <= ov::bank::kUnitCount; ++unit) texts.units[unit - 1] = "<questions/>";
    texts.allQuestions = "<questions/>";
    texts.unitList = "<uniteler><unite><ad>A</ad><no>1</no></unite></uniteler>";
    texts.topicList = "<konular><konu><unite>1</unite><ad>K</ad><no>1</no></konu></konular>";
    return texts;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_CheckOneLineBank(benchmark::State& state) {
    constexpr std::size_t kMB = 1000 * 1000;
    const ov::bank::BankTexts whole = BankWithUnitFile(OneLineUnitFile(100000, 32 * kMB));
    const ov::bank::BankTexts half = BankWithUnitFile(OneLineUnitFile(50000, 16 * kMB));
    std::vector<double> wholeMs, halfMs;
    std::size_t warnings = 0;
    for (auto _ : state) {
        halfMs.push_back(CheckMillis(half));
        wholeMs.push_back(CheckMillis(whole));
    }
    warnings = static_cast<std::size_t>(ov::bank::CheckBankTexts(whole, "bench", {}, {}).Warnings());
    const double twoHalves = 2 * Median(halfMs);
    state.SetLabel("bank check, 32 MB one-line unit file, " + std::to_string(warnings) +
                   " warnings (bound: twice two 16 MB halves, " + std::to_string(static_cast<int>(twoHalves)) +
                   " ms)|ms");
    std::sort(wholeMs.begin(), wholeMs.end());
    state.counters["median"] = Median(wholeMs);
    state.counters["p99"] = wholeMs.back();
    state.counters["target"] = 2 * twoHalves;
    state.counters["target_p99"] = 0;
    state.counters["samples"] = double(wholeMs.size());
    state.counters["half_median"] = Median(halfMs);
    state.counters["bytes"] = double(whole.units[0]->size());
}
BENCHMARK(BM_CheckOneLineBank)->Iterations(5)->Unit(benchmark::kMillisecond);

// Times `measure(k)` for each of `sizes` (interleaved, one round per iteration)
// and reports the cost per `unit` at the largest size against a bound of twice
// that at the smallest: a linear cost stays flat per unit, a quadratic one grows
// with the size ratio.
void ReportLinear(benchmark::State& state, const std::vector<std::size_t>& sizes, const std::string& unit,
                  const std::string& what, const std::function<double(std::size_t)>& measure) {
    std::vector<std::vector<double>> ms(sizes.size());
    for (auto _ : state) {
        for (std::size_t k = 0; k < sizes.size(); ++k) ms[k].push_back(measure(k));
    }
    std::vector<double> perUnit;
    std::string figures, at;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        perUnit.push_back(Median(ms[k]) / static_cast<double>(sizes[k]));
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.3g", perUnit.back());
        figures += (k ? " / " : "") + std::string(figure);
        at += (k ? " / " : "") + std::to_string(sizes[k]);
    }
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "x%.2f", perUnit.back() / perUnit.front());
    state.SetLabel(what + " (" + figures + " ms per " + unit + " at " + at + "; largest to smallest " + ratio +
                   "; bound: per " + unit + " at the largest at most twice that at the smallest)|ms per " + unit);
    std::vector<double>& largest = ms.back();
    std::sort(largest.begin(), largest.end());
    state.counters["median"] = perUnit.back();
    state.counters["p99"] = largest.back() / static_cast<double>(sizes.back());
    state.counters["target"] = 2 * perUnit.front();
    state.counters["target_p99"] = 0;
    state.counters["samples"] = double(largest.size());
}

// ReportLinear over one input per size: `make(size)` builds it up front, and
// `measure(input)` is timed on it.
template <typename Input>
void ReportLinearOver(benchmark::State& state, const std::vector<std::size_t>& sizes, const std::string& unit,
                      const std::string& what, const std::function<Input(std::size_t)>& make,
                      const std::function<double(const Input&)>& measure) {
    std::vector<Input> inputs;
    for (std::size_t size : sizes) inputs.push_back(make(size));
    ReportLinear(state, sizes, unit, what, [&](std::size_t k) { return measure(inputs[k]); });
}

template <typename F>
double Millis(F&& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string References(std::size_t mib) {
    const std::string reference = "&amp;";
    std::string text;
    const std::size_t count = (mib << 20) / reference.size();
    text.reserve(count * reference.size());
    for (std::size_t k = 0; k < count; ++k) text += reference;
    return text;
}

// A unit file whose one question text holds `mib` MiB of "&amp;".
std::string ReferenceUnitFile(std::size_t mib) {
    return "<questions><question><unite>1</unite><konu>1</konu><soru>" + References(mib) +
           "</soru><cevapA>1</cevapA><cevapB>2</cevapB><cevapC></cevapC><cevapD></cevapD><cevapE></cevapE>"
           "<cevap>1</cevap><image></image></question></questions>";
}

void BM_CheckReferences(benchmark::State& state) {
    ReportLinearOver<ov::bank::BankTexts>(
        state, {1, 4, 32}, "MiB", "bank check, one text of &amp; references at 1 / 4 / 32 MiB",
        [](std::size_t mib) { return BankWithUnitFile(ReferenceUnitFile(mib)); }, CheckMillis);
}
BENCHMARK(BM_CheckReferences)->Iterations(5)->Unit(benchmark::kMillisecond);

// One import in memory: `read` the source, then lay the bank out.
double ImportMillis(const std::function<ov::bank::import::ImportedBank()>& read) {
    return Millis([&] {
        ov::bank::import::ImportedBank bank = read();
        benchmark::DoNotOptimize(ov::bank::import::LayOutBank(bank).allQuestions.data());
    });
}

// A Moodle XML file whose one question text holds `mib` MiB of "&amp;".
std::string ReferenceMoodleFile(std::size_t mib) {
    return "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>" + References(mib) +
           "</text></questiontext><answer fraction=\"100\"><text>1</text></answer>"
           "<answer fraction=\"0\"><text>2</text></answer></question></quiz>";
}

void BM_ImportReferences(benchmark::State& state) {
    ReportLinearOver<std::string>(
        state, {1, 4, 16}, "MiB", "import, one Moodle XML text of &amp; references at 1 / 4 / 16 MiB", ReferenceMoodleFile,
        [](const std::string& file) { return ImportMillis([&] { return ov::bank::import::ReadMoodleXml(file); }); });
}
BENCHMARK(BM_ImportReferences)->Iterations(5)->Unit(benchmark::kMillisecond);

// A CSV of `rows` questions, each of its own unit and topic.
std::string DistinctNamesCsv(std::size_t rows) {
    std::string text = "soru,A,B,cevap,unite,konu\n";
    for (std::size_t k = 0; k < rows; ++k) {
        const std::string n = std::to_string(k);
        text += "Soru " + n + ",1,2,A,Ünite " + n + ",Konu " + n + "\n";
    }
    return text;
}

void BM_ImportDistinctNames(benchmark::State& state) {
    ReportLinearOver<std::string>(
        state, {30000, 300000}, "1000 names", "import, a CSV of 30 000 / 300 000 distinct unit and topic names",
        DistinctNamesCsv, [](const std::string& file) {
            return 1000 * ImportMillis([&] { return ov::bank::import::ReadSpreadsheetCsv(file, "."); });
        });
}
BENCHMARK(BM_ImportDistinctNames)->Iterations(5)->Unit(benchmark::kMillisecond);

// A teacher's 50 MB CSV: read in seconds, its size known before anything is written.
void BM_ImportFiftyMegabytes(benchmark::State& state) {
    std::string csv = "soru,A,B,C,D,E,cevap,unite,konu\n";
    for (std::size_t k = 0; csv.size() < 50u * 1000 * 1000; ++k) {
        const std::string n = std::to_string(k);
        csv += "Bir sınıfta " + n + " öğrenci vardır; bunların üçte biri kızdır. Erkek öğrencilerin sayısı kaçtır? " +
               n + "," + n + ",1,2,3,4,B,Ünite " + std::to_string(k % 10) + ",Konu " + std::to_string(k % 8) + "\n";
    }
    std::vector<double> ms;
    bool refused = false;
    for (auto _ : state) {
        ms.push_back(Millis([&] {
            const ov::bank::import::ImportResult r = ov::bank::import::ImportSourceText(csv, "b.csv", {});
            refused = r.failure.has_value() && !r.layout.overLimitFile.empty();
            benchmark::DoNotOptimize(r.layout.questionsThatFit);
        }));
    }
    std::sort(ms.begin(), ms.end());
    state.SetLabel(std::string("import, a 50 MB CSV read and refused up front") + (refused ? "" : " (NOT refused)"));
    state.counters["median"] = Median(ms);
    state.counters["p99"] = ms.back();
    state.counters["target"] = refused ? 5000 : 0;
    state.counters["target_p99"] = 0;
    state.counters["samples"] = double(ms.size());
}
BENCHMARK(BM_ImportFiftyMegabytes)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
