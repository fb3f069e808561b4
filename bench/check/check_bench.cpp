// The bank check of a minified unit file: the whole file on one line, one
// warning per question (a repeated option). 32 MB with 100 000 warnings against
// two 16 MB halves with 50 000 each: a linear check takes about as long as the
// two halves together; the row's bound is twice that, judged within the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bank/bank_check.h"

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

}  // namespace
