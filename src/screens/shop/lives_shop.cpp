/*
 * Sells a single item through a PaidButton. getFunc starts the purchase and pay_over runs as its
 * callback: it credits the lives, celebrates, and closes the dialog if that is still open.
 * on_closed then hands the back key back through HomeScreen.
 */
#include "screens/shop/lives_shop.h"

#include "payment/pay_code.h"
#include "player/util_data.h"
#include "screens/adverts.h"
#include "screens/common_texts.h"
#include "screens/gains.h"
#include "screens/map/home_screen.h"
#include "screens/shop/goods.h"

namespace bw {
namespace {

constexpr int title_text = 240;
constexpr int offer_text = 117;
constexpr int over_start_dialog = 61;

} // namespace

yq_buyPower::yq_buyPower() : SlidingDialog("CUI/yq_buyPower.json", "Panel_10420", {.z_order = over_start_dialog})
{
    add_label("heading", title_text);
    add_label("getLable", offer_text);
    add_button("backItem", [this] { backFunc(); });
    add_fixed_button("getItem", common_text::buy, [this] { getFunc(); });
}

void yq_buyPower::show()
{
    SlidingDialog::show();
    // The price is looked up at each showing, not once in the constructor.
    get<Label>("goldLabel")->set_text(Exdata::price_label(&PriceRecord::alife, ""));
    paid_button_.rearm();
}

void yq_buyPower::getFunc()
{
    paid_button_.buy(pay_code::five_lives, [this] { pay_over(); });
}

void yq_buyPower::pay_over()
{
    UtilData::add_life(lives_per_purchase);
    celebrate(*get("hearts"), {Gain::lives(lives_per_purchase)});
    // After a late answer there may be nothing to close, and a hide would take the back key from its owner.
    if (is_open())
        close();
}

void yq_buyPower::freeFunc()
{
    // An empty result pays nothing; any number, even 0, pays the fixed five lives.
    show_advert(Advert::video, [](std::optional<int> watched) {
        if (watched)
            UtilData::add_life(lives_per_purchase);
    });
}

void yq_buyPower::on_closed()
{
    HomeScreen::return_back_key();
}

} // namespace bw
