// The rules of the daily login award: what each day of a streak pays, and how a login moves the streak.
#pragma once

#include "player/util_data.h"

namespace bw {

struct DailyReward {
    AwardType type;
    int amount;
    // The text id of the day's label.
    int day_text;
};

// By slot, from 0.
using DailyRewards = std::array<DailyReward, login_slot_count>;
inline constexpr DailyRewards daily_rewards{{
    {AwardType::gold, 10, 17},
    {AwardType::gold, 20, 18},
    {AwardType::dyer, 1, 19},
    {AwardType::gold, 50, 20},
    {AwardType::gold, 60, 21},
    {AwardType::bomb, 2, 22},
    {AwardType::gold, 120, 23},
}};

// The days of the streak so far, and `no_day` for the slots that it has not reached.
using LoginSlots = std::array<DayNumber, login_slot_count>;

LoginSlots stored_login_slots();

enum class StreakMove { stay, advance, start_over };

StreakMove streak_move(const LoginSlots& slots, DayNumber today);

} // namespace bw
