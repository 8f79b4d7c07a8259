// Local calendar days, and arithmetic on them across the ends of months and years.
#pragma once

#include <ctime>
#include <optional>

namespace bw {

// yyyymmdd, so that a later day is a larger number.
using DayNumber = int;
inline constexpr DayNumber no_day = 0;

// The day on which a moment falls in local time.
DayNumber day_of(std::time_t time);

// Negative when `to` is the earlier one; nothing unless both are days of the calendar.
std::optional<int> days_between(DayNumber from, DayNumber to);

// `no_day` unless `day` is a day of the calendar.
DayNumber add_days(DayNumber day, int days);

} // namespace bw
