// The wall clock: the system's time, or a test's fixed instant.
#include "platform/engine/wall_clock.h"

namespace ov {
namespace {
std::function<std::time_t()>& source() {
    static std::function<std::time_t()> now;
    return now;
}
}  // namespace

LocalStamp LocalNow() {
    const std::time_t now = source() ? source()() : std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

void SetWallClockForTests(std::function<std::time_t()> now) {
    source() = std::move(now);
}

}  // namespace ov
