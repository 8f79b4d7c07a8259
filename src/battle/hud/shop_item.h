// What the booster shop can offer. The window "fightshop" takes one of these numbers as its data.
#pragma once

namespace bw {

// A booster's number is that of its BallType.
enum class ShopItem { bombs = 1, dyers = 3, irons = 5, more_seconds = 6, more_shots = 7, wave = 8 };

} // namespace bw
