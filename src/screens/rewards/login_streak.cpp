/*
 * Reads the stored login days and decides whether today continues the streak.
 */
#include "screens/rewards/login_streak.h"

#include <algorithm>

namespace bw {

LoginSlots stored_login_slots()
{
    LoginSlots slots{};
    for (int slot = 1; DayNumber & day : slots)
        day = UtilData::get_awardDaily(slot++);
    return slots;
}

StreakMove streak_move(const LoginSlots& slots, DayNumber today)
{
    // Searched from the back, because the last filled slot holds the latest login.
    const auto last = std::find_if(slots.rbegin(), slots.rend(), [](DayNumber day) { return day != no_day; });
    if (last == slots.rend())
        return StreakMove::start_over;
    if (*last == today)
        return StreakMove::stay;
    const bool has_room = std::ranges::count(slots, no_day) > 0;
    // After days 10 and 11, day 12 advances and day 14 starts over, as does any new day after a
    // full week.
    return has_room && days_between(*last, today) == 1 ? StreakMove::advance : StreakMove::start_over;
}

} // namespace bw
