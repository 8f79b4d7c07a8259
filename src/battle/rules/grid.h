// The geometry of the honeycomb grid, in the bubble layer's coordinates: x from the left wall, y upwards.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <array>

namespace bw {

// Play is worked out in doubles. Nodes only show the result.
using Point = glm::dvec2;

namespace grid {

inline constexpr double radius = 33.5;
inline constexpr double row_spacing = 57;
// How far the outermost centre of an odd row keeps from the wall, and a shot from either wall.
inline constexpr double wall_margin = 37.5;
inline constexpr double screen_width = 640;
inline constexpr double screen_height = 1136;

// The six places round a bubble, clockwise from its left.
enum class Slot { left = 1, upper_left, upper_right, right, lower_right, lower_left };

inline constexpr std::array slots{Slot::left,  Slot::upper_left,  Slot::upper_right,
                                  Slot::right, Slot::lower_right, Slot::lower_left};

// The slot in which the neighbour sees this bubble.
Slot corr_id(Slot slot);

// Rows count from 1 at the ceiling and columns from 1 at the left. Even rows stand half a bubble to the right.
Point cell_centre(int row, int column, double topheight);
Point slot_point(Point centre, Slot slot);
bool closed_by_wall(double x, Slot slot);

// Whether a bubble with this centre counts as sitting at that point.
inline bool sits_at(Point centre, Point point)
{
    constexpr double tolerance = 15;
    return glm::distance(centre, point) < tolerance;
}

// Whether a shot touches a grid bubble. They may overlap a little first, so that a shot can slip through a gap.
inline bool touches(Point shot, Point centre)
{
    constexpr double overlap = 5;
    return glm::distance(shot, centre) <= 2 * radius - overlap;
}

} // namespace grid
} // namespace bw
