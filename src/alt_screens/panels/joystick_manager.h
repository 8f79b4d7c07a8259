// A thumb stick in a bottom corner of the screen.
#pragma once

#include "shell/engine_names.h"

namespace bw {

class JoystickManager {
public:
    enum class Corner { left = 1, right = 2 };

    // It starts hidden.
    static void init(Node& root, Corner corner);
    static void set_visible(bool visible);
    // How far the knob is pushed: no longer than 1, and 0 at rest.
    static Vec2 direction();
};

} // namespace bw
