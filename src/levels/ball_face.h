// The codes of bubbles: what a grid cell holds and a bubble shows, and what kind of shot a bubble is.
#pragma once

#include <array>

namespace bw {

enum class BallFace {
    empty = 0,
    colour_1 = 1,
    colour_2,
    colour_3,
    colour_4,
    colour_5,
    colour_6,
    colour_7,
    pudding = 8,
    item = 9,
    gold = 10,
    blocker = 11,
    boss = 12,
    // Becomes a colour from the level's pool.
    random = 13,
    // No record holds it.
    unused = 14,
    dye_1 = 21,
    dye_2,
    dye_3,
    dye_4,
    dye_5,
    dye_6,
    dye_7,
};

inline constexpr std::array all_colours{BallFace::colour_1, BallFace::colour_2, BallFace::colour_3, BallFace::colour_4,
                                        BallFace::colour_5, BallFace::colour_6, BallFace::colour_7};

constexpr int code_of(BallFace face)
{
    return static_cast<int>(face);
}

constexpr bool is_colour(BallFace face)
{
    return face >= BallFace::colour_1 && face <= BallFace::colour_7;
}

constexpr bool is_dye(BallFace face)
{
    return face >= BallFace::dye_1 && face <= BallFace::dye_7;
}

// The colour that a dye bubble spreads.
constexpr BallFace colour_of_dye(BallFace dye)
{
    return static_cast<BallFace>(code_of(dye) - code_of(BallFace::dye_1) + code_of(BallFace::colour_1));
}

// Also a booster's place in the player's stock.
enum class BallType { normal = 0, bomb = 1, ice = 2, dyer = 3, wave = 4, iron = 5, small_bomb = 6 };

// The ones that the player can own.
inline constexpr std::array boosters{BallType::bomb, BallType::dyer, BallType::iron};

} // namespace bw
