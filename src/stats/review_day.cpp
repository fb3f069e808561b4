// Calendar days from and to the stored date text.
#include "stats/review_day.h"

#include <array>
#include <chrono>

#include "platform/engine/wall_clock.h"
#include "stats/stored_fields.h"

namespace ovelta::review {
namespace {

std::chrono::year_month_day Civil(int day) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

std::string ZeroPadded(int value, std::size_t width) {
    const std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

}  // namespace

int DayOf(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                           std::chrono::day{unsigned(day)}};
    return int(std::chrono::sys_days{date}.time_since_epoch().count());
}

int Today() {
    const ov::LocalStamp now = ov::LocalNow();
    return DayOf(now.year, now.month, now.day);
}

std::string DateText(int day) {
    const auto date = Civil(day);
    return ZeroPadded(int(date.year()), 4) + "-" + ZeroPadded(int(unsigned(date.month())), 2) + "-" +
           ZeroPadded(int(unsigned(date.day())), 2);
}

std::optional<int> ReadDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ovelta::stats::ReadNumber(text.substr(0, 4));
    const auto month = ovelta::stats::ReadNumber(text.substr(5, 2));
    const auto day = ovelta::stats::ReadNumber(text.substr(8, 2));
    if (!year || !month || !day || *year < 1970 || *month < 1 || *day < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    if (!date.ok()) return std::nullopt;
    return DayOf(*year, *month, *day);
}

std::string DayMonth(int day) {
    static constexpr std::array<const char*, 12> kMonths = {"Ocak",   "Şubat",   "Mart",  "Nisan",  "Mayıs", "Haziran",
                                                            "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    const auto date = Civil(day);
    return std::to_string(unsigned(date.day())) + " " + kMonths[unsigned(date.month()) - 1];
}

std::string LongDate(int day) {
    return DayMonth(day) + " " + std::to_string(int(Civil(day).year()));
}

}  // namespace ovelta::review
