/*
 * Lists the VIP cards and gives each row's button one of three states: buy, claim, or already
 * claimed. setshow rebuilds the rows from the records, and wire_action_button picks the state from
 * UtilData. A purchase goes from get_vip to pay_over, which stores the card and rebuilds the list,
 * while a claim changes only its own row. The records must come in the order of the card numbers,
 * since pay_over finds a row by index_of.
 */
#include "screens/shop/vip_dialog.h"

#include "payment/pay_code.h"
#include "player/util_data.h"
#include "screens/gains.h"
#include "screens/numbered_widgets.h"
#include "screens/shop/goods.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int title_text = 2;
constexpr int terms_text = 4;
constexpr int first_claim_text = 8;
constexpr int claim_text = 241;
constexpr int claimed_text = 242;
constexpr Size name_plate_size{350, 51};
constexpr Size first_claim_size{290, 75};

std::size_t index_of(VipCard card)
{
    // Cards count from 1 and arrays from 0: card 3 has index 2 in vip_prices, the pay codes and
    // the list's rows alike.
    return static_cast<std::size_t>(card) - 1;
}

// The wording alone: the scales of these rows differ too much between the languages to share one place.
void set_wording(const Node& row, std::string_view label, int text_id, const std::vector<int>& numbers = {})
{
    row.get<Label>(label)->set_text(text_row(text_id).filled(numbers).string);
}

void describe(const Node& row, const VipCardRecord& card)
{
    const int number = static_cast<int>(card.vip_type);
    show_only(row, "face_", number);
    show_only(row, "vipItem_", number);
    ComponentUtil::createScale9GUIbutton(row.get<Button>(fmt::format("vipItem_{}", number)), {}, card.vip_id)
        ->setButtonSize(name_plate_size);

    ComponentUtil::createScale9GUIbutton(row.get<Button>("firstItem"), {}, first_claim_text)
        ->setButtonSize(first_claim_size);
    row.get<Label>("gold_label")->set_number(card.awrad_nums);
    show_only_tool(*row.get("Panel_tools"), static_cast<int>(card.award_type));
    row.get<Label>("tools_label")->set_number(card.awrad_nums2);

    const VipCardRecord::DailyClaim& daily = card.tips_tb_2;
    set_wording(row, "info_label", terms_text, {card.tips_tb_1.days, card.tips_tb_1.max_life});
    set_wording(row, "info_label_2", daily.text_id, {daily.gold, daily.booster_count});
    set_wording(row, "claimed_label", claimed_text);
}

void show_claimed(const Node& row)
{
    row.get<Button>("getItem")->set_enabled(false);
    row.get("claimed")->set_visible(true);
}

// Pays today's share, and the bonus if this is the card's first claim ever.
std::vector<Gain> claim(const VipCardRecord& card)
{
    const VipCardRecord::DailyClaim& daily = card.tips_tb_2;
    UtilData::set_vip_award(card.vip_type, true);
    UtilData::add_gold(daily.gold);
    UtilData::add_tool_nums(daily.booster, daily.booster_count);
    UtilData::add_life(card.power);
    // An ordinary day gives three gains. A first claim appends two more, so its gold appears as
    // two entries, not as one sum.
    std::vector gains{Gain::gold(daily.gold), Gain::of(daily.booster, daily.booster_count), Gain::lives(card.power)};

    // The flag is true while the bonus is still due, and clearing it keeps later claims from
    // paying it again.
    if (UtilData::getFirstVipReward(card.vip_type)) {
        UtilData::setFirstVipReward(card.vip_type, false);
        UtilData::add_gold(card.awrad_nums);
        UtilData::add_tool_nums(card.award_type, card.awrad_nums2);
        gains.push_back(Gain::gold(card.awrad_nums));
        gains.push_back(Gain::of(card.award_type, card.awrad_nums2));
    }
    return gains;
}

} // namespace

yq_Vip::yq_Vip() : SlidingDialog("CUI/newVip.json", "Panel_9812"), scorllview(get<ListView>("ScrollView_10095"))
{
    add_label("titleLable", title_text);
    add_button("backItem", [this] { backFunc(); });
}

void yq_Vip::show()
{
    SlidingDialog::show();
    paid_button_.rearm();
    setshow(vip_cards());
}

void yq_Vip::setshow(std::span<const VipCardRecord> cards)
{
    // Returning before the clear keeps the rows that are already there.
    if (cards.empty())
        return;
    scorllview->clear();
    for (const VipCardRecord& card : cards) {
        const NodePtr row = add_numbered_row(*scorllview, *get("Panel_9817"));
        describe(*row, card);
        wire_action_button(*row, card);
    }
}

void yq_Vip::wire_action_button(const Node& row, const VipCardRecord& card)
{
    const ButtonPtr button = row.get<Button>("getItem");
    // Ownership is checked first, so the claim state is asked only of a card that is held.
    if (!UtilData::get_is_vip(card.vip_type, card.tips_tb_1.days)) {
        row.get<Label>("goldLabel")->set_text(Exdata::price_label(vip_prices.at(index_of(card.vip_type))));
        button->on_tap([this, type = card.vip_type] { get_vip(type); });
    } else if (UtilData::get_has_vip_award(card.vip_type)) {
        text_row(claim_text).show_on(*row.get<Label>("goldLabel"));
        row.get("gift")->set_visible(true);
        // The card is copied, so a later tap does not depend on the caller's span. The row is held
        // by reference and must live as long as its button can be tapped.
        button->on_tap([&row, card] {
            // The button is disabled before anything is paid, so that a second tap finds it off.
            // The payment itself happens in claim, called for the argument of celebrate.
            show_claimed(row);
            celebrate(*row.get("getItem"), claim(card));
        });
    } else {
        show_claimed(row);
    }
}

void yq_Vip::get_vip(VipCard card)
{
    paid_button_.buy(pay_code::vip_cards.at(index_of(card)), [this, card] { pay_over(card); });
}

void yq_Vip::pay_over(VipCard card)
{
    UtilData::set_vip_type(card, UtilData::get_current_date(), no_day);
    setshow(vip_cards());
    // The row is looked up only after the rebuild, since setshow has replaced the one that the
    // purchase started from.
    celebrate(*scorllview->rows().at(index_of(card))->get("getItem"));
}

} // namespace bw
