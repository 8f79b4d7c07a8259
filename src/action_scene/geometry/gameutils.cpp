/*
 * Turns world points into tiles, angles and distances, and tests whether a point lies in a circle
 * or a sector. The functions keep no state and build on each other: the ones that place a point
 * end in get_fan_center_pos, with the angle from get_radian. A thrown body's curve is worked out
 * once by calc_hit_fly_abc and then read at any x by get_hit_flyY.
 */
#include "action_scene/geometry/gameutils.h"

#include "engine/core/fault.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::gameutils {
namespace {

// So near its centre, a point is in a sector whichever way that faces.
constexpr double sector_core = 5;

double squared_distance(Vec2 from, Vec2 to)
{
    const glm::dvec2 way = glm::dvec2(to) - glm::dvec2(from);
    return way.x * way.x + way.y * way.y;
}

} // namespace

int x_pos_2_tile(double x)
{
    // Rounds down and not towards 0: an x of -10 is in column -1, where a bare cast would give
    // column 0.
    return static_cast<int>(std::floor(x / TILE_WIDTH_PIXEL));
}

int y_pos_2_tile(double y)
{
    return static_cast<int>(std::floor(y / TILE_HEIGHT_PIXEL));
}

double radian_to_angle(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double angle_to_radian(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double get_radian(Vec2 from, Vec2 to)
{
    const glm::dvec2 way = to - from;
    return std::atan2(way.y, way.x);
}

double position_distance(Vec2 from, Vec2 to)
{
    return std::sqrt(squared_distance(from, to));
}

Vec2 get_fan_center_pos(Vec2 origin, double distance, double angle)
{
    return {origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle)};
}

Vec2 get_point_by_dist(Vec2 from, Vec2 towards, double distance)
{
    return get_fan_center_pos(from, distance, get_radian(from, towards));
}

Vec2 get_angle_pos(Vec2 pivot, Vec2 point, double degrees)
{
    // Subtracting the degrees turns clockwise: 10,0 turned by 90 about 0,0 comes to 0,-10.
    return get_fan_center_pos(pivot, position_distance(pivot, point),
                              get_radian(pivot, point) - angle_to_radian(degrees));
}

bool is_point_in_circle(Vec2 point, Vec2 centre, double radius)
{
    return squared_distance(point, centre) < radius * radius;
}

bool is_point_infan(Vec2 point, Vec2 centre, double radius, double facing, double opening)
{
    if (!is_point_in_circle(point, centre, radius))
        return false;
    const double distance = position_distance(centre, point);
    const Vec2 way = point - centre;
    // The bracket is the way's share along the facing, with the sine negated because the facing
    // counts clockwise. Divided by the distance it is the cosine of the angle between them, which
    // must exceed that of half the opening. The core is tested first, so the distance is never 0
    // in the division.
    return distance < sector_core ||
           std::cos(opening / 2) < (way.x * std::cos(facing) - way.y * std::sin(facing)) / distance;
}

// Worked out about the middle, where nothing but the half width is divided by.
Parabola calc_hit_fly_abc(Vec2 p1, Vec2 p2, double height)
{
    engine::require(p1.x != p2.x, "no parabola joins two points with the same x");
    const glm::dvec2 middle = (glm::dvec2(p1) + glm::dvec2(p2)) / 2.0;
    const glm::dvec2 half = glm::dvec2(p2) - middle;
    const double top = std::min(p1.y, p2.y) + height;
    const double slope = half.y / half.x;
    const double a = (middle.y - top) / (half.x * half.x);
    // The curve top + slope * (x - middle.x) + a * (x - middle.x)^2, multiplied out. From 0,0 to
    // 10,0 with height 5, a is -0.2, b is 2 and c is 0, which gives 5 at x = 5.
    return {a, slope - 2 * a * middle.x, top - slope * middle.x + a * middle.x * middle.x};
}

double get_hit_flyY(const Parabola& curve, double x)
{
    return (curve.a * x + curve.b) * x + curve.c;
}

} // namespace bw::gameutils
