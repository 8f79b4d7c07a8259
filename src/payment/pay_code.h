// The codes by which the platform's payment service knows the goods.
#pragma once

#include <array>
#include <string_view>

namespace bw::pay_code {

// 160, 600, 1200 and 3200 gold.
inline constexpr std::array<std::string_view, 4> gold_packs{"1", "13", "16", "18"};
// Diamond, golden and silver.
inline constexpr std::array<std::string_view, 3> vip_cards{"19", "17", "15"};
inline constexpr std::string_view five_lives = "14";
// Going on after a lost level.
inline constexpr std::string_view relive = "9";
inline constexpr std::string_view more_seconds = "2";
inline constexpr std::string_view more_shots = "3";
inline constexpr std::string_view wave = "4";
// No goods: it asks the platform to handle leaving the game.
inline constexpr std::string_view exit = "exit";

} // namespace bw::pay_code
