/*
 * Packs local dates into yyyymmdd numbers and unpacks them into chrono days for arithmetic.
 * Whatever cannot be a date comes back as no_day or an empty optional.
 */
#include "player/calendar.h"

#include <chrono>

namespace bw {
namespace {

namespace chrono = std::chrono;

constexpr int last_year = 9999;

DayNumber day_number(int year, unsigned month, unsigned day)
{
    // 9 February 2024 becomes 20240000 + 209 = 20240209.
    return year < 1 || year > last_year ? no_day : year * 10000 + static_cast<int>(month * 100 + day);
}

std::optional<chrono::sys_days> date_of(DayNumber day)
{
    // Turns away no_day and negative numbers before they are split into digits.
    if (day < day_number(1, 1, 1) || day > day_number(last_year, 12, 31))
        return std::nullopt;
    const auto date = chrono::year(day / 10000) / (day / 100 % 100) / (day % 100);
    // A number in range may still name no date: 20230229 fails here.
    return date.ok() ? std::optional(chrono::sys_days(date)) : std::nullopt;
}

} // namespace

DayNumber day_of(std::time_t time)
{
    std::tm parts{};
    if (!localtime_r(&time, &parts))
        return no_day;
    // tm_year counts from 1900 and tm_mon from 0.
    return day_number(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

std::optional<int> days_between(DayNumber from, DayNumber to)
{
    const auto first = date_of(from);
    const auto last = date_of(to);
    return first && last ? std::optional(static_cast<int>((*last - *first).count())) : std::nullopt;
}

DayNumber add_days(DayNumber day, int days)
{
    const auto start = date_of(day);
    if (!start)
        return no_day;
    // From 20240228, two days on is 20240301.
    const chrono::year_month_day end(*start + chrono::days(days));
    return day_number(static_cast<int>(end.year()), static_cast<unsigned>(end.month()),
                      static_cast<unsigned>(end.day()));
}

} // namespace bw
