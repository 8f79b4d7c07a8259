// The reward tables: titles earned by stars, VIP cards and star boxes.
#pragma once

#include "levels/ball_face.h"

#include <array>
#include <string_view>

namespace bw {

// What an award pays: gold, or the booster whose BallType has the same number.
enum class AwardType { bomb = 1, ice = 2, dyer = 3, wave = 4, iron = 5, gold = 6 };

// The title that every player starts with. It has no row.
inline constexpr int first_title = 1000;

struct TitleRecord {
    // Also the text id of its name.
    int title;
    // The total of stars that earns it.
    int msg_info;
    AwardType award_type;
    int awrad_nums;
    // No screen reads it.
    bool is_get;
};

// In rising order of stars.
inline constexpr std::array<TitleRecord, 10> data_awardConfig{{
    {1001, 29, AwardType::gold, 100, true},
    {1002, 58, AwardType::gold, 200, false},
    {1003, 87, AwardType::gold, 300, false},
    {1004, 116, AwardType::gold, 400, false},
    {1005, 145, AwardType::gold, 500, false},
    {1006, 174, AwardType::gold, 600, false},
    {1007, 203, AwardType::gold, 700, false},
    {1008, 232, AwardType::gold, 800, false},
    {1009, 261, AwardType::gold, 900, false},
    {1010, 297, AwardType::gold, 1000, false},
}};

// Null when the title has no row.
const TitleRecord* get_award_title_data(int title);

enum class VipCard { diamond = 1, golden = 2, silver = 3 };

struct VipCardRecord {
    struct Terms {
        int days;
        int max_life;
        int spare;
    };
    struct DailyClaim {
        int gold;
        int text_id;
        BallType booster;
        int booster_count;
    };

    VipCard vip_type;
    // The text id of its name.
    int vip_id;
    // The first claim ever adds `awrad_nums` gold and `awrad_nums2` boosters of `award_type`.
    BallType award_type;
    int awrad_nums;
    int awrad_nums2;
    // The lives that each daily claim adds.
    int power;
    Terms tips_tb_1;
    DailyClaim tips_tb_2;
    // The text id of the first claim's caption.
    int tips;
    // The price that is shown comes from Exdata.
    std::string_view vip_price;
    std::string_view msg_info;
};

// Diamond, golden, silver.
using VipCards = std::array<VipCardRecord, 3>;

// The cards of one variant, from 1.
const VipCards& data_vip(int vip_index);
// The cards of the flavour in use.
const VipCards& vip_cards();

// The gold of the twelve star boxes at box levels 1, 2 and 3.
inline constexpr std::array<std::array<int, 3>, 12> data_starsAwardConfig{{
    {100, 150, 300},
    {150, 200, 350},
    {200, 250, 400},
    {250, 300, 500},
    {300, 350, 550},
    {350, 400, 600},
    {400, 450, 550},
    {450, 500, 600},
    {500, 550, 650},
    {550, 600, 700},
    {600, 650, 750},
    {650, 700, 800},
}};

} // namespace bw
