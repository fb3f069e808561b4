// The mock exam's countdown: the time limit the student chose before it started
// (40, 50 or 60 minutes, or none) against the exam clock's elapsed seconds. The
// exam clock itself counts up as for every exam; this only says what is left
// and when it is over.
#pragma once
#include <string>

namespace ovelta::deneme {

inline constexpr int kDefaultMinutes = 50;
inline constexpr int kNoLimit = 0;
inline constexpr int kTimeChoices[] = {40, 50, 60, kNoLimit};

// A choice the start card offers; anything else is the default.
int ValidMinutes(int minutes);

class Countdown {
public:
    explicit Countdown(int minutes = kNoLimit) : limitSeconds_(double(minutes) * 60) {}
    bool limited() const { return limitSeconds_ > 0; }
    double limitSeconds() const { return limitSeconds_; }
    // True once the elapsed time reaches the limit (never without one).
    bool Expired(double elapsed) const { return limited() && elapsed >= limitSeconds_; }
    // The time left as whole minutes and seconds, rounded up so that it reads
    // "00:00" only at the limit: "50:00" at the start, "49:59" a second later;
    // "" without a limit.
    std::string LeftText(double elapsed) const;

private:
    double limitSeconds_;
};

// "50 dk" for a choice, "Süresiz" for none.
std::string ChoiceText(int minutes);

}  // namespace ovelta::deneme
