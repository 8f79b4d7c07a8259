// The VIP cards: each is bought for money and then pays gold, a booster and lives once a day for a week.
#pragma once

#include "payment/paid_button.h"
#include "player/rewards.h"
#include "ui/window/sliding_dialog.h"

#include <span>

namespace bw {

class yq_Vip final : public SlidingDialog {
public:
    yq_Vip();

    void show() override;
    using SlidingDialog::setshow;
    // Rebuilds the list, unless there are no cards. It does not show the dialog.
    void setshow(std::span<const VipCardRecord> cards);

private:
    void wire_action_button(const Node& row, const VipCardRecord& card);
    void get_vip(VipCard card);
    void pay_over(VipCard card);
    void backFunc() { closeFunc(); }

    ListViewPtr scorllview;
    PaidButton paid_button_;
};

} // namespace bw
