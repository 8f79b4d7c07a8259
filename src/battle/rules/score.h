// What popped, dropped and saved things are worth.
#pragma once

#include <algorithm>

namespace bw {

inline constexpr int smallest_group = 3;
inline constexpr int points_per_bubble = 100;

// What the label of a group's n-th bubble shows. The labels of a group add up to its score without a streak.
constexpr int member_score(int place)
{
    return points_per_bubble * std::max(1, place - 2);
}

constexpr int group_score(int bubbles, int combo)
{
    const int shares = bubbles < smallest_group ? bubbles : 2 + (bubbles - 2) * (bubbles - 1) / 2;
    return points_per_bubble * (shares + (combo > 1 ? combo : 0));
}

// For bubbles that fall or are caught in a blast.
constexpr int loose_score(int bubbles)
{
    return points_per_bubble * bubbles;
}

// For the whole shots or seconds that are left when a level is won.
constexpr int spare_bonus(double left)
{
    return 1000 * std::max(0, static_cast<int>(left));
}

} // namespace bw
