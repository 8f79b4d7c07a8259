/*
 * Translates between facings, signs and animation names by one table of eight headings. Exact
 * lookups go through heading_with, which faults when no row matches; a free direction is matched
 * by angle instead. The name then joins a state to form an animation, so "walk" facing left gives
 * "walk_right".
 */
#include "action_scene/world/action_config.h"

#include "action_scene/geometry/gameutils.h"
#include "engine/core/fault.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::action_config {
namespace {

// Directions and signs are unique in the table, but names are not: left and right share "right"
// and differ in reverse. A name alone therefore cannot be turned back into a facing.
struct Heading {
    Facing direction;
    std::string_view name;
    int reverse;
    glm::ivec2 signs;
};

constexpr Heading headings[] = {
    {Facing::down, "down", 1, {0, -1}},             //
    {Facing::right_up, "rightup", -1, {1, 1}},      //
    {Facing::right, "right", -1, {1, 0}},           //
    {Facing::right_down, "rightdown", -1, {1, -1}}, //
    {Facing::up, "up", 1, {0, 1}},                  //
    {Facing::left_down, "rightdown", 1, {-1, -1}},  //
    {Facing::left, "right", 1, {-1, 0}},            //
    {Facing::left_up, "rightup", 1, {-1, 1}},       //
};

template <class Value>
const Heading& heading_with(Value Heading::*column, Value value)
{
    const auto* found = std::ranges::find(headings, value, column);
    engine::require(found != std::end(headings), "no such direction");
    return *found;
}

} // namespace

std::string_view DIRETIONS_NAME(Facing direction)
{
    return heading_with(&Heading::direction, direction).name;
}

int REVERSES(Facing direction)
{
    return heading_with(&Heading::direction, direction).reverse;
}

Facing DIRETIONS_MAP(int x_sign, int y_sign)
{
    // Each sign must be -1, 0 or 1; {0, 0} has no row and faults.
    return heading_with(&Heading::signs, {x_sign, y_sign}).direction;
}

Facing get_direction_by_xy(double dx, double dy)
{
    using std::numbers::pi;
    // atan2(0, 0) is 0, so no movement counts as right.
    const double angle = std::atan2(dy, dx);
    for (const Heading& heading : headings) {
        // The remainder wraps the difference: -175 degrees against left's 180 gives 5, not -355,
        // and so lies within the 22.5 allowed.
        if (std::abs(std::remainder(angle - std::atan2(heading.signs.y, heading.signs.x), 2 * pi)) < pi / 8)
            return heading.direction;
    }
    // The test is strict, so a way exactly between two headings may match neither and ends here.
    return Facing::down;
}

Facing cal_direction(engine::Vec2 from, engine::Vec2 to)
{
    using namespace gameutils;
    return get_direction_by_xy(x_pos_2_tile(to.x) - x_pos_2_tile(from.x), y_pos_2_tile(to.y) - y_pos_2_tile(from.y));
}

std::string get_action_by_state(std::string_view state, Facing direction)
{
    return fmt::format("{}_{}", state, DIRETIONS_NAME(direction));
}

} // namespace bw::action_config
