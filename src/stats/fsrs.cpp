// FSRS-4.5 with its default parameters; the formulas are in the header.
#include "stats/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ovelta::review {
namespace {

// The published FSRS-4.5 defaults, w0 .. w16.
constexpr std::array<double, 17> w = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                                      0.1367, 1.0461, 2.1072, 0.0793, 0.3246, 1.587,  0.2272, 2.8755};
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;
constexpr int kMaxIntervalDays = 36500;

double KeepDifficulty(double d) {
    return std::clamp(d, 1.0, 10.0);
}

double FirstDifficulty(Grade grade) {
    return KeepDifficulty(w[4] - (int(grade) - 3) * w[5]);
}

}  // namespace

Memory FirstReview(Grade grade) {
    return {w[size_t(int(grade) - 1)], FirstDifficulty(grade)};
}

double Retrievability(const Memory& memory, int elapsedDays) {
    return std::pow(1 + kFactor * std::max(elapsedDays, 0) / memory.stability, kDecay);
}

Memory NextReview(const Memory& memory, int elapsedDays, Grade grade) {
    const double s = memory.stability;
    const double d = memory.difficulty;
    const double r = Retrievability(memory, elapsedDays);
    const int g = int(grade);
    Memory next;
    if (grade == Grade::Again) {
        next.stability = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    } else {
        const double hard = grade == Grade::Hard ? w[15] : 1;
        const double easy = grade == Grade::Easy ? w[16] : 1;
        next.stability =
            s * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) * hard * easy + 1);
    }
    next.difficulty = KeepDifficulty(w[7] * FirstDifficulty(Grade::Good) + (1 - w[7]) * (d - w[6] * (g - 3)));
    return next;
}

int IntervalDays(const Memory& memory) {
    return std::clamp(int(std::lround(memory.stability)), 1, kMaxIntervalDays);
}

}  // namespace ovelta::review
