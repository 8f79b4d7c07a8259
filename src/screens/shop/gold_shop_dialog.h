// The gold shop: four packs of gold for money. It stays open after a purchase.
#pragma once

#include "battle/hud/gold_shop.h"
#include "payment/paid_button.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Shop final : public SlidingDialog, public GoldShop {
public:
    yq_Shop();

    void show() override;
    void set_show_tips(bool visible) override;

private:
    // Packs count from 0.
    void add_pack_row(std::size_t pack);
    void pay_over(std::size_t pack);
    void backFunc() { closeFunc(); }
    void on_closed() override;

    ListViewPtr scorllview;
    NodePtr tips_Panel;
    PaidButton paid_button_;
};

} // namespace bw
