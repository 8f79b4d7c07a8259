// What a player sees of a running battle, which is all that the autoplayer may decide by.
#pragma once

#include "battle/rules/grid.h"
#include "battle/rules/reach.h"
#include "levels/ball_face.h"

#include <vector>

namespace bw {

// A bubble whose centre is higher on the screen is mostly behind the HUD's top bar.
inline constexpr double sight_limit = 1030;

struct Shot {
    BallFace face = BallFace::empty;
    BallType type = BallType::normal;

    bool operator==(const Shot&) const = default;
};

// Points and heights are on the screen.
struct Sight {
    struct Bubble {
        Point centre;
        BallFace face;
    };

    std::vector<Bubble> bubbles;
    // Of the centres of the highest row in sight, and whether that row hangs from the ceiling.
    double top_row = sight_limit;
    bool ceiling = false;
    Shot current;
    Shot next;
    double blast_radius = reach::story_blast;
};

// A battle must be running, with its launcher loaded.
Sight look_at_battle();

} // namespace bw
