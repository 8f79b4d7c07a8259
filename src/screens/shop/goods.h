// What the shops sell, and for how much.
#pragma once

#include "levels/ball_face.h"
#include "player/exdata.h"

#include <algorithm>
#include <array>

namespace bw {

struct GoldPack {
    int gold;
    PriceItem price;
};

// In the order of pay_code::gold_packs.
inline constexpr std::array<GoldPack, 4> goldlist{{
    {160, &PriceRecord::gold_1},
    {600, &PriceRecord::gold_2},
    {1200, &PriceRecord::gold_3},
    {3200, &PriceRecord::gold_4},
}};

inline constexpr int lives_per_purchase = 5;

// In the order of pay_code::vip_cards.
inline constexpr std::array<PriceItem, 3> vip_prices{&PriceRecord::vip_1, &PriceRecord::vip_2, &PriceRecord::vip_3};

struct BoosterOffer {
    BallType t_index;
    // In gold, for one.
    int price;
    // The text id of its description.
    int info_id;
};

inline constexpr std::array<BoosterOffer, 3> tools_tb{{
    {BallType::bomb, 50, 101},
    {BallType::dyer, 40, 103},
    {BallType::iron, 60, 105},
}};

// The boosters that a pack can hold, and the text ids of their names.
inline constexpr std::array itemId{BallType::bomb, BallType::dyer, BallType::iron};
inline constexpr std::array itemStrId{122, 119, 123};

struct BoosterPack {
    int p_index;
    // In gold.
    int price;
    // How many of each of itemId.
    std::array<int, itemId.size()> t_tb;
    // The text id of the word before its number.
    int t_id = 110;
};

inline constexpr std::array<BoosterPack, 3> packs_tb{{
    {1, 220, {3, 3, 0}},
    {2, 250, {0, 3, 3}},
    {3, 280, {3, 0, 3}},
}};

inline constexpr int largest_quantity = 1000;

constexpr int stepped_quantity(int quantity, int step)
{
    return std::clamp(quantity + step, 1, largest_quantity);
}

constexpr int total_price(const BoosterOffer& offer, int quantity)
{
    return offer.price * quantity;
}

} // namespace bw
