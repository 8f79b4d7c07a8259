/*
 * Turns a touch into a clamped shot angle and a vector per step, and a lean into a pose.
 */
#include "battle/rules/aim.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace bw {

double aim_angle(Point launcher, Point touch)
{
    constexpr double flattest = 30;
    const Point way = touch - launcher;
    // A touch 50 degrees below level gives -50 and aims at 50, and one at 10 is raised to 30.
    return std::clamp(std::abs(glm::degrees(std::atan2(way.y, way.x))), flattest, 180 - flattest);
}

Point step_along(double angle, double speed)
{
    return Point{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))} * speed;
}

std::optional<int> look_frame(double lean)
{
    int frame = 1;
    for (const double border : {-36, -12, 12, 36}) {
        if (lean == border)
            return std::nullopt;
        // A lean of 20 exceeds -36, -12 and 12, so the frame is 4.
        frame += lean > border;
    }
    return frame;
}

const char* get_girlshoot(double lean)
{
    constexpr double upright = 15;
    return lean < -upright ? "left" : lean > upright ? "right" : "above";
}

} // namespace bw
