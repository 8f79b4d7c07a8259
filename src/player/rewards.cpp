/*
 * Looks up rows in the reward tables. The VIP cards come from the variant that the current
 * platform flavour names by its vip_index.
 */
#include "player/rewards.h"

#include "shell/platform.h"

#include <algorithm>

namespace bw {
namespace {

constexpr VipCards standard_cards{{
    {VipCard::diamond, 3, BallType::bomb, 500, 5, 3, {7, 7, 6}, {400, 5, BallType::iron, 1}, 8, "20", ""},
    {VipCard::golden, 10, BallType::bomb, 300, 3, 2, {7, 6, 4}, {200, 6, BallType::bomb, 1}, 8, "10", ""},
    {VipCard::silver, 11, BallType::bomb, 200, 1, 1, {7, 5, 2}, {100, 7, BallType::dyer, 1}, 8, "8", ""},
}};

constexpr std::array<VipCards, 2> vip_variants{standard_cards, standard_cards};

} // namespace

const TitleRecord* get_award_title_data(int title)
{
    // first_title has no row, so it gives null as well.
    const auto* row = std::ranges::find(data_awardConfig, title, &TitleRecord::title);
    return row == data_awardConfig.end() ? nullptr : row;
}

const VipCards& data_vip(int vip_index)
{
    // Variants count from 1 and the array from 0; at() throws for an index outside 1 to 2.
    return vip_variants.at(vip_index - 1);
}

const VipCards& vip_cards()
{
    return data_vip(Platform_Info(Platform_Id::tag()).vip_index);
}

} // namespace bw
