// The mock exam's countdown text and time choices.
#include "exam/deneme_clock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/engine/class_library.h"

namespace ovelta::deneme {

int ValidMinutes(int minutes) {
    return std::find(std::begin(kTimeChoices), std::end(kTimeChoices), minutes) != std::end(kTimeChoices)
               ? minutes
               : kDefaultMinutes;
}

std::string Countdown::LeftText(double elapsed) const {
    if (!limited()) return "";
    // Whole milliseconds first, so a sum of frame times just under a second reads as that second.
    const double leftMs = std::max(0.0, std::round((limitSeconds_ - elapsed) * 1000));
    const long long left = (long long)std::ceil(leftMs / 1000);
    return ov::TwoDigits(left / 60) + ":" + ov::TwoDigits(left % 60);
}

std::string ChoiceText(int minutes) {
    return minutes == kNoLimit ? "Süresiz" : std::to_string(minutes) + " dk";
}

}  // namespace ovelta::deneme
