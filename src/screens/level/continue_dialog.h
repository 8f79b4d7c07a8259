// The offer after a lost story level: pay to play on with a booster, or give up.
#pragma once

#include "levels/battle_config.h"
#include "payment/paid_button.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Leave final : public SlidingDialog {
public:
    yq_Leave();

    void show() override;
    void setshow(int game_mode) override;

private:
    void getFunc();
    void pay_over(BallType booster);
    void leaveFunc();
    static void addGoldFunc();

    GameMode leave_type = GameMode::sinking;
    PaidButton paid_button_;
};

} // namespace bw
