// A running battle at one moment, as the driver reports it.
#pragma once

#include "battle/battle_manager.h"

#include <vector>

namespace bw {

struct BattleState {
    struct Bubble {
        // In the bubble layer. Its height on the screen is y plus `current_y`.
        Point centre;
        BallFace face;

        bool operator==(const Bubble&) const = default;
    };

    int battleId;
    int score;
    WinState isWin;
    int hitKeyNum;
    int shootnum;
    double beginTime;
    int combo;
    double current_y;
    bool canshoot;
    bool ready;
    // BallFace::empty until the launcher is loaded.
    BallFace current;
    BallFace next;
    // In the order of the grid list.
    std::vector<Bubble> bubbles;

    bool operator==(const BattleState&) const = default;
};

} // namespace bw
