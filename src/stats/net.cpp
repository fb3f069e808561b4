// Net in quarters: its formats for the screens and for the test history.
#include "stats/net.h"

#include <cstdlib>

#include "platform/engine/class_library.h"

namespace ovelta::stats {
namespace {

std::string Format(int quarters, char point) {
    const int whole = std::abs(quarters) / 4;
    const int hundredths = std::abs(quarters) % 4 * 25;
    return std::string(quarters < 0 ? "-" : "") + std::to_string(whole) + point + (hundredths < 10 ? "0" : "") +
           std::to_string(hundredths);
}

}  // namespace

int NetQuarters(int correct, int wrong) { return 4 * correct - wrong; }

std::string FormatNet(int quarters) { return Format(quarters, ','); }

std::string NetLabel(int quarters) { return "Net: " + FormatNet(quarters); }

std::string StoredNet(int quarters) { return Format(quarters, '.'); }

std::optional<int> ReadStoredNet(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > 6) return std::nullopt;
    for (char c : whole)
        if (c < '0' || c > '9') return std::nullopt;
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    int quarter = 0;
    if (fraction == "25") quarter = 1;
    else if (fraction == "5") quarter = 2;
    else if (fraction == "75") quarter = 3;
    else if (!fraction.empty()) return std::nullopt;
    const int quarters = ov::ParseInt(whole) * 4 + quarter;
    return negative ? -quarters : quarters;
}

}  // namespace ovelta::stats
