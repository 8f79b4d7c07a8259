// A tall level that keeps a screenful of bubbles in play: from the top, bubbles that are left for the win to pop, the
// pudding, one huge group, and mixed colours to dig through.
#pragma once

#include "engine/core/random.h"
#include "levels/battle_config.h"

namespace bench {

inline bw::BattleConfig busy_level(int id)
{
    using bw::BallFace;
    constexpr int rows = 40;
    constexpr int pudding_row = 16;
    constexpr int first_mixed_row = 32;
    bw::BattleConfig level{.id = id,
                           .ballQty = 9999,
                           .screenNum = 3,
                           .ballNum = {BallFace::colour_1, BallFace::colour_2, BallFace::colour_3},
                           .scoreLevel = {1, 2, 3}};
    engine::Random mixer(1);
    for (int row = 0; row < rows; ++row) {
        for (BallFace& cell : level.ballControl.emplace_back())
            cell = row >= first_mixed_row ? mixer.pick(level.ballNum)
                   : row > pudding_row    ? BallFace::colour_1
                                          : BallFace::colour_7;
    }
    level.ballControl[pudding_row][4] = BallFace::pudding;
    return level;
}

} // namespace bench
