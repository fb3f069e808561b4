// What every Ovelta benchmark shares: per-iteration samples turned into the
// counters bench/run.sh reads (median, p99, target, target_p99), and the app
// installed once with a headless host on a chosen bank.
//
// Each benchmark times its iterations itself (steady clock) and reports the
// median and the 99th percentile of those samples, in the unit named in its
// label ("figure|unit"); Google Benchmark's own time column is the mean.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/app_setup.h"
#include "platform/engine/log.h"
#include "platform/host/headless_host.h"

namespace ovbench {

using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    double Quantile(double q) const {
        if (values_.empty()) return 0;
        std::vector<double> v = values_;
        std::sort(v.begin(), v.end());
        const size_t at = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
        return v[at];
    }
    size_t size() const { return values_.size(); }

    // The counters of one figure: `figure` names it in the table, `unit` is the
    // samples' unit; a target of 0 means "no fixed target" (growth rows).
    void Report(benchmark::State& state, const std::string& figure, const std::string& unit, double target,
                double targetP99 = 0) const {
        state.SetLabel(figure + "|" + unit);
        state.counters["median"] = Quantile(0.5);
        state.counters["p99"] = Quantile(0.99);
        state.counters["target"] = target;
        state.counters["target_p99"] = targetP99;
        state.counters["samples"] = double(values_.size());
    }

private:
    std::vector<double> values_;
};

// The app's components and host hooks, once per process, with a quiet log.
inline void InstallAppOnce() {
    static const bool installed = [] {
        ov::Log::SetEcho(false);
        ovelta::InstallApp();
        return true;
    }();
    (void)installed;
}

inline std::unique_ptr<ov::HeadlessHost> MakeHost(const std::string& bankDir = "", bool draw = false) {
    InstallAppOnce();
    ov::HostOptions options;
    options.bankDir = bankDir;
    options.draw = draw;
    options.seed = 7;
    return std::make_unique<ov::HeadlessHost>(options);
}

// Synthetic banks made at build time by the bank generator (bench/question).
inline std::string SyntheticBank(int questions) {
    return std::string(OVELTA_SYNTHETIC_BANKS) + "/" + std::to_string(questions);
}

}  // namespace ovbench
