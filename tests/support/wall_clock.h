// Sets the run's wall clock to midday, local time, of a day given as yyyymmdd.
#pragma once

#include "engine/core/clock.h"

inline void set_day(int day)
{
    std::tm noon{.tm_hour = 12,
                 .tm_mday = day % 100,
                 .tm_mon = day / 100 % 100 - 1,
                 .tm_year = day / 10000 - 1900,
                 .tm_isdst = -1};
    engine::wall_clock().set(std::mktime(&noon));
}
