// The records of a story level and of a chunk of the endless mode. docs/levels.md describes their files.
#pragma once

#include "levels/ball_face.h"

#include <array>
#include <string>
#include <vector>

namespace bw {

inline constexpr int grid_columns = 9;
inline constexpr int max_stars = 3;
// The endless mode's difficulty steps run from 1 to this.
inline constexpr int last_endless_step = 10;

using GridRow = std::array<BallFace, grid_columns>;
// From the top. The second, fourth and so on lie half a bubble to the right.
using GridRows = std::vector<GridRow>;

// The scores that earn one, two and three stars.
using StarScores = std::array<int, max_stars>;

enum class GameMode { shots = 1, time = 2, sinking = 3 };
enum class WinType { puddings = 1, boss = 2 };

struct BossConfig {
    // Which of the two bosses, from 1.
    int index = 1;
    // The hits that defeat it.
    int life = 2;
};

struct BattleConfig {
    // The level number.
    int id = 0;
    GameMode gamemode = GameMode::shots;
    WinType winType = WinType::puddings;
    // The puddings to collect.
    int keyNum = 1;
    // The shots of GameMode::shots and the seconds of GameMode::time.
    int ballQty = 99;
    int time = 999;
    // The height of the bubble layer in screens.
    float screenNum = 2;
    // The pool that random colours are drawn from.
    std::vector<BallFace> ballNum;
    GridRows ballControl;
    // The launcher's first bubbles.
    std::vector<BallFace> shootlist;
    BossConfig boss;
    StarScores scoreLevel{};
    std::string description;
};

struct UnbattleConfig {
    int id = 0;
    // The difficulty step at which it can be picked.
    int level = 1;
    float screenNum = 2;
    GridRows ballControl;
    std::vector<BallFace> shootlist;
};

// The puddings that win a level, or its one boss.
inline int goal_count(const BattleConfig& level)
{
    return level.winType == WinType::boss ? 1 : level.keyNum;
}

constexpr int stars_for_score(int score, const StarScores& thresholds)
{
    int stars = max_stars;
    while (stars > 0 && score < thresholds[stars - 1])
        --stars;
    return stars;
}

} // namespace bw
