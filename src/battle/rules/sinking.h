// How fast the grid comes down and goes back up. Speeds are units per step; heights are on the screen.
#pragma once

#include <cmath>

namespace bw {

// The level is lost when the centre of the lowest bubble is below this.
inline constexpr double dead_line_height = 320;

namespace sink_speed {

inline constexpr double at_start = 0.5;
inline constexpr double racing = 7;
inline constexpr double steady = 0.3;
inline constexpr double crawl = 0.1;

} // namespace sink_speed

namespace push_back {

inline constexpr double settled_shot = 1.2;
inline constexpr double wave_shot = 5;
inline constexpr double wave = 9;
inline constexpr double continued = 13;

} // namespace push_back

// In a level with limited shots or time, the grid only comes down into reach and waits there.
constexpr double speed_into_reach(double lowest, double present_speed)
{
    return lowest < 600 ? 0 : lowest > 728 ? sink_speed::racing : present_speed;
}

constexpr double speed_towards_dead_line(double lowest, bool pushed_back)
{
    return lowest < 448 ? sink_speed::crawl : lowest > 820 && !pushed_back ? sink_speed::racing : sink_speed::steady;
}

// A tenth slower. Counted in whole tenths, so that no rounding error earns a push-back one more step.
inline double slackened(double push_back_speed)
{
    return (std::round(push_back_speed * 10) - 1) / 10;
}

} // namespace bw
