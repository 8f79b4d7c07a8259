// How the autoplayer chooses a shot: it tries every aim with both bubbles, and looks one shot further at the best.
#pragma once

#include "autoplay/sight.h"

namespace bw {

struct Move {
    // Whether to fire the next bubble in place of the current one.
    bool swap = false;
    double angle = 90;
};

// A player who knows that the aim may be off by `aim_error` degrees prefers the shots that forgive it.
Move choose_move(const Sight& sight, double aim_error, bool may_swap);

} // namespace bw
