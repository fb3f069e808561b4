// Class-library semantics: integer parsing, the "0.00" float format, banker's
// rounding, the time-span formats and the random generators. Everything here is
// culture-invariant (a '.' decimal separator) and independent of the C locale.
#include "platform/engine/class_library.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

namespace ov {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int32_t> TryParseInt(std::string_view text) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    // Accumulate as a negative number so INT32_MIN parses without overflow.
    int64_t acc = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        acc = acc * 10 + (c - '0');
        if (acc > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) acc = -acc;
    if (acc > std::numeric_limits<int32_t>::max() || acc < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(acc);
}

int32_t ParseInt(std::string_view text) {
    if (auto v = TryParseInt(text)) return *v;
    throw FormatError("ParseInt: \"" + std::string(text) + "\" is not a 32-bit decimal integer");
}

std::string FormatFloat00(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // Seven significant digits, correctly rounded: d.dddddde±x.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
    std::string digits;
    digits.push_back(buf[0]);
    digits.append(buf + 2, 6);
    int exponent = std::atoi(buf + 9);

    // Place the decimal point: 'intDigits' digits before it.
    int intDigits = exponent + 1;
    if (intDigits <= 0) {
        digits.insert(0, static_cast<size_t>(-intDigits + 1), '0');
        intDigits = 1;
    } else if (intDigits > static_cast<int>(digits.size())) {
        digits.append(static_cast<size_t>(intDigits) - digits.size(), '0');
    }
    // Keep the integer part plus two decimals; the seven-digit form is exact from
    // here on, so a third decimal of 5 or more is at least half: round away from zero.
    digits.append(3, '0');
    const bool roundUp = digits[static_cast<size_t>(intDigits) + 2] >= '5';
    std::string kept = digits.substr(0, static_cast<size_t>(intDigits) + 2);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++intDigits;
        }
    }
    std::string intPart = kept.substr(0, static_cast<size_t>(intDigits));
    const std::string frac = kept.substr(static_cast<size_t>(intDigits), 2);
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    const bool isZero = intPart == "0" && frac == "00";
    return (value < 0 && !isZero ? "-" : "") + intPart + "." + frac;
}

float ParseFloat(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw FormatError("ParseFloat: \"" + std::string(text) + "\" is not a decimal number");
    return value;
}

int32_t SaturatingIncrement(int32_t count) {
    return count == std::numeric_limits<int32_t>::max() ? count : count + 1;
}

int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    if (floor >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (floor <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(floor);
}

namespace {

// Whole milliseconds of a span, rounded half away from zero; the sign is dropped
// because the custom span formats show magnitudes only. Non-finite input reads 0.
int64_t SpanMilliseconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double ms = std::fabs(seconds) * 1000.0;
    if (ms >= 9.0e18) return 9'000'000'000'000'000'000;
    return static_cast<int64_t>(std::llround(ms));
}

}  // namespace

// The decimal text with a "0" in front when it is a single character ("-7" has
// two and stays as it is).
std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() == 1) text.insert(0, 1, '0');
    return text;
}

std::string FormatMinutesSeconds(double seconds) {
    const int64_t totalSeconds = SpanMilliseconds(seconds) / 1000;
    return TwoDigits(totalSeconds / 60 % 60) + ":" + TwoDigits(totalSeconds % 60);
}

std::string FormatHoursMinutesSeconds(double seconds) {
    const int64_t totalSeconds = SpanMilliseconds(seconds) / 1000;
    return TwoDigits(totalSeconds / 3600 % 24) + ":" + TwoDigits(totalSeconds / 60 % 60) + ":" +
           TwoDigits(totalSeconds % 60);
}

namespace {

// Unbiased integer in [0, bound) from a 64-bit generator (rejection of the short tail).
uint64_t Below(std::mt19937_64& gen, uint64_t bound) {
    const uint64_t limit = std::numeric_limits<uint64_t>::max() -
                           std::numeric_limits<uint64_t>::max() % bound;
    uint64_t x;
    do {
        x = gen();
    } while (x >= limit);
    return x % bound;
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The engine's random state: one generator for Range and a separate seed stream for
// fresh Random instances, so creating generators does not shift the Range sequence.
struct EngineRandomState {
    std::mutex mutex;
    std::mt19937_64 gen;
    uint64_t seedStream = 0;
    EngineRandomState() {
        std::random_device device;
        const uint64_t seed = (uint64_t{device()} << 32) ^ device();
        Reseed(seed);
    }
    void Reseed(uint64_t seed) {
        gen.seed(seed);
        seedStream = seed ^ 0x5DEECE66Dull;
    }
};

EngineRandomState& EngineState() {
    static EngineRandomState state;
    return state;
}

}  // namespace

Random::Random() : gen_(EngineRandom::NextSeed()) {}

Random::Random(uint64_t seed) : gen_(seed) {}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw std::out_of_range("Random::Next: maxExclusive must not be negative");
    if (maxExclusive <= 1) return 0;
    return static_cast<int>(Below(gen_, static_cast<uint64_t>(maxExclusive)));
}

namespace EngineRandom {

// [min, max) when max > min; min when they are equal; when max < min the range is
// mirrored to (max, min], as the engine this layer stands in for does.
int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    auto& state = EngineState();
    std::lock_guard lock(state.mutex);
    if (maxExclusive > minInclusive) {
        const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>(Below(state.gen, span)));
    }
    const uint64_t span = static_cast<uint64_t>(int64_t{minInclusive} - maxExclusive);
    return static_cast<int>(minInclusive - static_cast<int64_t>(Below(state.gen, span)));
}

void Seed(uint64_t seed) {
    auto& state = EngineState();
    std::lock_guard lock(state.mutex);
    state.Reseed(seed);
}

uint64_t NextSeed() {
    auto& state = EngineState();
    std::lock_guard lock(state.mutex);
    return SplitMix64(state.seedStream);
}

}  // namespace EngineRandom

}  // namespace ov
