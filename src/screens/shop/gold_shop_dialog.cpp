/*
 * Builds one row per entry of goldlist and sells them all through a single PaidButton. A tap
 * starts a purchase with that pack's code, and the callback, pay_over, credits the gold and
 * celebrates at the row's button. The pack index picks the pay code, the amount, the price and the
 * row, so the rows must stay in the order of goldlist.
 */
#include "screens/shop/gold_shop_dialog.h"

#include "payment/pay_code.h"
#include "player/util_data.h"
#include "screens/adverts.h"
#include "screens/common_texts.h"
#include "screens/gains.h"
#include "screens/map/home_screen.h"
#include "screens/numbered_widgets.h"
#include "screens/shop/goods.h"

namespace bw {
namespace {

constexpr int title_text = 75;
constexpr int free_gold_text = 78;
constexpr int short_of_gold_text = 91;
constexpr Size buy_button_size{175, 88};

// An advert that brings no amount adds 0 gold.
void request_free_gold()
{
    show_advert(Advert::sponsor, [](std::optional<int> gold) { UtilData::add_gold(gold.value_or(0)); });
}

} // namespace

yq_Shop::yq_Shop()
    : SlidingDialog("CUI/yq_Shop.json", "Panel_10405"), scorllview(get<ListView>("ScrollView_10416")),
      tips_Panel(get("Panel_12857"))
{
    add_label("titleLabale", title_text);
    add_label("tipsLable", short_of_gold_text);
    add_button("backItem", [this] { backFunc(); });
    add_button("vip_Item", [] { GameUIManager::show_window("vip"); }).button->set_enabled(false);
    add_titled_button("freeItem", free_gold_text, request_free_gold).button->set_enabled(false);
    follow_gold(*get<Label>("balance"));
    for (std::size_t pack = 0; pack < goldlist.size(); ++pack)
        add_pack_row(pack);
}

void yq_Shop::add_pack_row(std::size_t pack)
{
    const NodePtr row = add_numbered_row(*scorllview, *get("Panel_10409"));
    // Packs count from 0 but the pictures from 1: pack 2, with 1200 gold, shows heap_3.
    show_only(*row, "heap_", static_cast<int>(pack) + 1);
    row->get<Label>("numsLabel")->set_number(goldlist.at(pack).gold);
    const auto buy = [this, pack] {
        paid_button_.buy(pay_code::gold_packs.at(pack), [this, pack] { pay_over(pack); });
    };
    add_titled_button(row->name() + "/getItem", common_text::buy, buy).setButtonSize(buy_button_size);
}

void yq_Shop::show()
{
    paid_button_.rearm();
    SlidingDialog::show();
    // Each showing starts without the tips, so a caller that wants them must ask after show, not
    // before.
    set_show_tips(false);
    // Prices are read again at each showing, while the amounts are set once in the constructor.
    for (std::size_t pack = 0; const NodePtr& row : scorllview->rows())
        row->get<Label>("priceLabel")->set_text(Exdata::price_label(goldlist.at(pack++).price, ""));
}

void yq_Shop::set_show_tips(bool visible)
{
    tips_Panel->set_visible(visible);
}

void yq_Shop::pay_over(std::size_t pack)
{
    const int gold = goldlist.at(pack).gold;
    UtilData::add_gold(gold);
    celebrate(*scorllview->rows().at(pack)->get("getItem"), {Gain::gold(gold)});
}

void yq_Shop::on_closed()
{
    HomeScreen::return_back_key();
}

} // namespace bw
