// The states and the eight facings of a creature, and the animations that they name.
#pragma once

#include "engine/scene/touch.h"

#include <string>
#include <string_view>

namespace bw {

inline constexpr std::string_view EVENT_TOUCH_BEGAN = name_of(engine::TouchPhase::began);
inline constexpr std::string_view EVENT_TOUCH_MOVED = name_of(engine::TouchPhase::moved);
inline constexpr std::string_view EVENT_TOUCH_ENDED = name_of(engine::TouchPhase::ended);
inline constexpr std::string_view EVENT_TOUCH_CANCELLED = name_of(engine::TouchPhase::cancelled);

enum class Facing { down = 1, right_up, right, right_down, up, left_down, left, left_up };

namespace action_config {

inline constexpr std::string_view STATE_STAND = "stand";
inline constexpr std::string_view STATE_GARB = "garb";
inline constexpr std::string_view STATE_WALK = "walk";
inline constexpr std::string_view STATE_WALK2 = "walk2";
inline constexpr std::string_view STATE_BEATTACKED = "beattacked";
inline constexpr std::string_view STATE_DIE = "die";
inline constexpr std::string_view STATE_SIT = "sit";
inline constexpr std::string_view STATE_ATTACK = "attack";
inline constexpr std::string_view STATE_ATTACK1 = "attack1";
inline constexpr std::string_view STATE_ATTACK2 = "attack2";
inline constexpr std::string_view STATE_ATTACK3 = "attack3";
inline constexpr std::string_view STATE_ATTACK4 = "attack4";
inline constexpr std::string_view STATE_ROLL = "roll";

// The animations are drawn facing left, though named for the right; a reverse of -1 mirrors them.
std::string_view DIRETIONS_NAME(Facing direction);
int REVERSES(Facing direction);
// From the signs of a way that is not nought.
Facing DIRETIONS_MAP(int x_sign, int y_sign);

Facing get_direction_by_xy(double dx, double dy);
// By the tiles of the world grid that the points lie in, so within one tile it is to the right.
Facing cal_direction(engine::Vec2 from, engine::Vec2 to);

std::string get_action_by_state(std::string_view state, Facing direction);
// Such a state plays once where the others loop.
constexpr bool is_attack(std::string_view state)
{
    return state.starts_with(STATE_ATTACK);
}

} // namespace action_config
} // namespace bw
