// The shop over a paused level. It offers one item at a time: boosters for gold, or an extra for money.
#pragma once

#include "battle/hud/shop_item.h"
#include "payment/paid_button.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class DlgFightShop final : public SlidingDialog {
public:
    DlgFightShop();

    // Takes the number of a ShopItem.
    void setshow(int item) override;
    void show() override;
    void onhide(Callback on_hidden) override;
    // Also resumes the level.
    void closeFunc() override;

private:
    void fill_in();
    void Updata();
    void buyFunc();
    void gopayFunc();
    void pay_over(ShopItem extra);
    static void goldFunc();

    ShopItem itemIndex = ShopItem::bombs;
    // Whether the extra on offer costs nothing on this level.
    bool free_ = false;
    PaidButton paid_button_;
    bw::timer timer;

    ExtLabelFont& titleFnt;
    ExtLabelFont& disFnt;
    LabelPtr goldFnt = get<Label>("gold_fnt");
    LabelPtr priceFnt = get<Label>("price_fnt");
    WidgetPtr goldimg = get("gold_img");
    WidgetPtr itemImg = get("item_img");
    // Where the price stands beside the coin.
    Vec2 gold_price_position_ = priceFnt->position();
};

} // namespace bw
