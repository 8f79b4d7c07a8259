// From a touch to the angle of a shot and the heroine's pose. Angles are degrees: 0 is right and 90 straight up.
#pragma once

#include "battle/rules/grid.h"

#include <optional>

namespace bw {

inline constexpr Point launcher_point{grid::screen_width / 2, 165};
// In units per step.
inline constexpr double shot_speed = 40;

// From 30 to 150. A touch below the launcher aims as its mirror image above does.
double aim_angle(Point launcher, Point touch);
Point step_along(double angle, double speed);

// `lean` is the degrees to the right of straight up. Nothing on the border between two of the five poses.
std::optional<int> look_frame(double lean);
const char* get_girlshoot(double lean);

} // namespace bw
