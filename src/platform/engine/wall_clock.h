// The wall clock: the local date and time a finished test is stamped with. The
// engine's frame clock (Time) measures durations; this one only says when. Tests
// set a fixed instant so stamps are known in advance.
#pragma once
#include <ctime>
#include <functional>
#include <string>

namespace ov {

struct LocalStamp {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0;
};

// Now in the machine's (the browser's) time zone.
LocalStamp LocalNow();

// Replaces the source of "now" (seconds since 1970, UTC); an empty function
// restores the system clock.
void SetWallClockForTests(std::function<std::time_t()> now);

}  // namespace ov
