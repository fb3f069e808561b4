// The one rounding of a success rate for every screen.
#include "stats/shown_rate.h"

#include "platform/engine/class_library.h"

namespace ovelta::stats {

int ShownRate(int correct, int questions) {
    // 32-bit as the practice test has always computed it, so its figure stays.
    return ov::RoundHalfEven(float(correct * 100) / float(questions));
}

std::optional<int> ShownRate(const RecordView& record) {
    const auto& n = record.questions;
    const auto& right = record.correct;
    if (n && right && *n > 0 && *right >= 0 && *right <= *n) return ShownRate(*right, *n);
    return record.rate;
}

int ShownMean(const std::vector<int>& rates) {
    if (rates.empty()) return 0;
    long long sum = 0;
    for (int r : rates) sum += r;
    return ov::RoundHalfEven(double(sum) / double(rates.size()));
}

}  // namespace ovelta::stats
