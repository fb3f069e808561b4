// Class-library semantics the components rely on: integer parsing with a format
// error, the "0.00" float format, banker's rounding, the two time-span formats,
// and the random generators. Pure functions; no engine state except the seedable
// engine random generator.
#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ov {

// Thrown by ParseInt when the text is not an integer.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decimal integer: optional surrounding white space, optional sign, digits.
// Anything else (empty, letters, overflow of 32 bits) throws FormatError.
int32_t ParseInt(std::string_view text);
// Same rule, without the exception.
std::optional<int32_t> TryParseInt(std::string_view text);

// Formats a 32-bit float with the pattern "0.00": the value is first reduced to
// its seven most significant decimal digits (correctly rounded), then rounded
// half away from zero at the second decimal. 0.5625f -> "0.56", 0.625f -> "0.63",
// nearest float to 0.475 -> "0.48".
std::string FormatFloat00(float value);
// Parses "0.00"-style text back into a 32-bit float (invariant culture).
float ParseFloat(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (62.5 -> 62, 87.5 -> 88).
int32_t RoundHalfEven(double value);

// Time spans: the seconds are rounded to the nearest millisecond first, then the
// fraction is dropped. "mm\:ss" shows minutes within the hour; "hh\:mm\:ss" hours
// within the day. 59.9996 -> "00:01:00".
std::string FormatMinutesSeconds(double seconds);       // "mm\:ss"
std::string FormatHoursMinutesSeconds(double seconds);  // "hh\:mm\:ss"

// One more than a count read from stored data, held at the int maximum.
int32_t SaturatingIncrement(int32_t count);

// Two-digit form of a count: "7" -> "07", "12" stays, "123" stays.
std::string TwoDigits(int64_t value);

// A freshly seeded generator per instance (like a class library's Random()).
class Random {
public:
    Random();                       // seeded from the engine random source
    explicit Random(uint64_t seed);
    int Next(int maxExclusive);     // uniform in [0, maxExclusive)
private:
    std::mt19937_64 gen_;
};

// The engine's random integer in [min, max); seedable for tests.
namespace EngineRandom {
    int Range(int minInclusive, int maxExclusive);
    void Seed(uint64_t seed);
    uint64_t NextSeed();            // used to seed fresh Random instances
}

}  // namespace ov
