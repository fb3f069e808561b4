// The real ovelta binary as a child process:
//   BM_ColdStart        process start (just before fork) to the entry screen's
//                       first frame drawn: the headless host draws the frame
//                       after a scene load offscreen, and the driver answers
//                       "scene" only after that frame, so the time to the answer
//                       is the cold start plus one pipe round trip.
//   BM_ColdStartWindow  the same to the end of a window run that quits after its
//                       first frame (--quit-after), under the X server of
//                       DISPLAY; an upper bound that also holds the display
//                       server's and the GL driver's start and the teardown.
//                       Reported without a target; skipped without DISPLAY.
//   BM_PeakMemory       the largest resident set (ru_maxrss) of a headless run
//                       through a whole practice test of 10 questions (answers
//                       right and wrong in turn, continue after each wrong one)
//                       and a whole exam of 20, with a fresh data folder; in
//                       MiB (ru_maxrss is KiB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app_process.h"

namespace {

using Clock = std::chrono::steady_clock;

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

void Report(benchmark::State& state, const std::vector<double>& samples, const std::string& figure,
            const std::string& unit, double target) {
    state.SetLabel(figure + "|" + unit);
    state.counters["median"] = Quantile(samples, 0.5);
    state.counters["p99"] = Quantile(samples, 0.99);
    state.counters["target"] = target;
    state.counters["target_p99"] = 0;
    state.counters["samples"] = double(samples.size());
}

void BM_ColdStart(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        ovtest::TempDir data;
        const auto start = Clock::now();
        ovtest::AppProcess app({OVELTA_BINARY, "--headless", "--script", "-", "--data-dir", data.path()});
        app.Send("start");
        const std::string scene = app.Ask("scene");
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (scene != "GirisScene") state.SkipWithError(("the entry screen did not load: " + scene).c_str());
        app.CloseInput();
        app.Wait();
    }
    Report(state, samples, "cold start: process start to the entry screen's first frame (headless)", "ms", 100);
}
BENCHMARK(BM_ColdStart)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_ColdStartWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        ovtest::TempDir data;
        const auto start = Clock::now();
        ovtest::AppProcess app({OVELTA_BINARY, "--data-dir", data.path(), "--quit-after", "0.0001"});
        app.Wait();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Report(state, samples,
           "window run to its first frame and exit under Xvfb (includes X, software GL start, teardown)", "ms", 0);
}
BENCHMARK(BM_ColdStartWindow)->Iterations(15)->Unit(benchmark::kMillisecond);

// One practice test of 10 and one exam of 20 through the menus, as a student
// would, answering through the screens' own controls.
void WholeRun(ovtest::AppProcess& app) {
    for (const char* line : {"size 1080 1920", "seed 7", "pref int firstTime 1", "pref int anaMenuCount 100",
                             "ads fill off", "start", "touch began 540 900", "touch ended 540 900", "wait 2.1",
                             "tap /Canvas/MenuPanel/Stack/Block/Test10", "wait 1"})
        app.Send(line);
    if (app.Ask("scene") != "TestScene1") throw std::runtime_error("the practice test did not open");
    const char* const options[] = {"cevapAA", "cevapBB", "cevapCC", "cevapDD", "cevapEE"};
    for (int q = 0; q < 10; ++q) {
        const int right = std::atoi(app.Ask("text LoadQuestion.dogrucevap").c_str());
        const int pick = q % 2 == 0 ? right : right % 4 + 1;
        app.Send(std::string("tap LoadQuestion.") + options[pick - 1]);
        app.Send("wait 1.6");
        if (app.Ask("shown LoadQuestion.devamPanel") == "true") app.Send("call LoadQuestion.DevamEt");
    }
    app.Send("tap /Canvas/BottomBar/FinishButton");
    app.Send("tap LoadQuestion.testBittiPanel/Card/AnaSayfaButton");
    app.Send("wait 0.1");
    app.Send("tap /Canvas/UnitePanel/Bar/BackButton");
    app.Send("wait 0.1");
    app.Send("tap /Canvas/MenuPanel/Stack/Block/Sinav20");
    app.Send("wait 1");
    if (app.Ask("scene") != "1") throw std::runtime_error("the exam did not open");
    for (int q = 0; q < 20; ++q) {
        app.Send("call LoadExam.giveAnswer " + std::to_string(q % 5 + 1));
        app.Send("call LoadExam.nextQuestion");
        app.Send("frames 2");
    }
    app.Send("tap /Canvas/ExamPanel/BottomBar/Finish");
    app.Send("tap /Canvas/FinishDialog/Card/Yes");
    app.Send("wait 0.5");
    app.Send("tap /Canvas/ResultPanel/Card/Home");
    app.Send("wait 0.1");
    if (app.Ask("scene") != "HazirlikScene1") throw std::runtime_error("the exam did not lead home");
    if (app.Ask("pref get istatistik").find('*') == std::string::npos)
        throw std::runtime_error("the two records were not stored");
}

void BM_PeakMemory(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        ovtest::TempDir data;
        ovtest::AppProcess app({OVELTA_BINARY, "--headless", "--script", "-", "--data-dir", data.path()});
        try {
            WholeRun(app);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        app.CloseInput();
        rusage usage{};
        app.Wait(&usage);
        samples.push_back(double(usage.ru_maxrss) / 1024.0);
    }
    Report(state, samples, "peak memory, headless run through a practice test and an exam", "MiB", 64);
}
BENCHMARK(BM_PeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
