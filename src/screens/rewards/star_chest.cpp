/*
 * Pays the gold of one chest and records it as taken. set_data loads the contents, show_gold
 * displays their amount, and getFunc empties them as it pays.
 */
#include "screens/rewards/star_chest.h"

#include "player/util_data.h"
#include "screens/common_texts.h"
#include "screens/gains.h"
#include "screens/map/home_screen.h"

#include <utility>

namespace bw {
namespace {

constexpr int title_text = 244;

} // namespace

yq_Awardbox::yq_Awardbox()
    : SlidingDialog("CUI/yq_Awardbox.json", "Panel_9623"), tipsLabel(add_label("tipsLabel", common_text::gold_amount))
{
    add_label("heading", title_text);
    add_label("infoLable", common_text::your_reward);
    add_close_button("close_Item");
    add_fixed_button("getItem", common_text::claim, [this] { getFunc(); });
}

void yq_Awardbox::show()
{
    SlidingDialog::show();
    show_gold();
}

void yq_Awardbox::set_data(int chest, int level, const ButtonPtr& opener)
{
    // Chests and levels count from 1 and the table from 0: chest 3 at level 2 reads at(2).at(1).
    contents_ = Contents{chest, level, data_starsAwardConfig.at(chest - 1).at(level - 1), opener};
    show_gold();
}

void yq_Awardbox::show_gold()
{
    tipsLabel.show_text(common_text::gold_amount, {contents_ ? contents_->goldnum : 0});
}

void yq_Awardbox::getFunc()
{
    // Emptied before paying, so a second tap finds nothing and only closes the dialog.
    if (const auto taken = std::exchange(contents_, std::nullopt)) {
        UtilData::add_gold(taken->goldnum);
        // The opener is held weakly and may be gone by now; the gold is paid and the award stored
        // either way.
        if (const ButtonPtr opener = taken->btn.lock()) {
            opener->set_touch_enabled(false);
            opener->set_bright(false);
        }
        UtilData::set_star_award(taken->index, taken->box_level);
        celebrate(*get("chest"), {Gain::gold(taken->goldnum)});
    }
    close();
}

void yq_Awardbox::on_closed()
{
    HomeScreen::return_back_key();
}

} // namespace bw
