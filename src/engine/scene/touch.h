// What the player's finger and keys tell the scene.
#pragma once

#include "engine/core/geometry.h"

#include <string_view>

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

constexpr std::string_view name_of(TouchPhase phase)
{
    constexpr std::string_view names[] = {"began", "moved", "ended", "cancelled"};
    return names[static_cast<int>(phase)];
}

struct Touch {
    TouchPhase phase;
    // On the screen.
    Vec2 point;
};

// Any other key has its keyboard code.
enum class Key : int { back = 8, menu = 0x1000 };

} // namespace engine
