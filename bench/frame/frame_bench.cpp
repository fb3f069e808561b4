// Frame time of each main screen offscreen at 1080 x 1920 on the shipped bank:
// the entry screen, the main menu, the unit browser, a practice test, an exam
// and the statistics screen (with 30 records). A frame is the engine's whole
// frame (input, updates, routines, layout, draw list, drawing).
//   BM_Frame:          a redraw is requested every frame, so every frame draws;
//   BM_UnchangedFrame: the desktop's mode (a frame wanted every time) with no
//                      request, so a frame whose picture did not change can skip
//                      drawing; its median is the idle frame.
// A screen that moves on by itself (the entry screen after 7 s) is loaded again
// outside the timing.
#include "bench_support.h"

#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "stats/stats_store.h"

namespace {

using namespace ovbench;

const char* const kScreens[] = {"GirisScene", "HazirlikScene1", "UniteScene", "TestScene1", "1", "IstatistikScene"};
const char* const kNames[] = {"entry", "main menu", "unit browser", "practice test", "exam", "statistics"};

std::unique_ptr<ov::HeadlessHost> OpenScreen(int screen) {
    auto host = MakeHost("", true);
    ov::Prefs().SetInt("firstTime", 1);
    ov::Prefs().SetInt("anaMenuCount", 100);
    ov::Prefs().SetInt("Unite", 3);
    ov::Prefs().SetInt("Konu", 1);
    for (int i = 0; i < 15; ++i) {
        ovelta::stats::AppendPractice({10, 7, 3, 70, 0, 4, 12, 0, 25});
        ovelta::stats::AppendExam({20, 13, 5, 65, "00:12:31", "00:00:37"});
    }
    host->Load(kScreens[screen]);
    host->Frames(30);
    return host;
}

void RunFrames(benchmark::State& state, bool requestEachFrame) {
    const int screen = int(state.range(0));
    auto host = OpenScreen(screen);
    ov::Engine& engine = ov::Engine::Get();
    engine.SetDrawEveryFrame(!requestEachFrame);
    Samples samples;
    for (auto _ : state) {
        if (engine.activeSceneName() != kScreens[screen]) {
            host->Load(kScreens[screen]);
            host->Frames(2);
        }
        if (requestEachFrame) engine.RequestDraw();
        const auto start = Clock::now();
        host->Frames(1);
        samples.Add(MillisSince(start));
    }
    ov::Log::TakeRecorded();
    if (requestEachFrame)
        samples.Report(state, std::string("frame, ") + kNames[screen] + " (update + draw)", "ms", 4.0, 8.0);
    else
        samples.Report(state, std::string("frame with nothing changed, ") + kNames[screen], "ms", 1.0);
}

void BM_Frame(benchmark::State& state) { RunFrames(state, true); }
void BM_UnchangedFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_UnchangedFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
