// The daily login award: a week of rewards, of which today's can be taken. It comes and goes without a slide.
#pragma once

#include "screens/rewards/login_streak.h"
#include "ui/window/dlgbase.h"

namespace bw {

class yq_AwardsDaily final : public Dlgbase {
public:
    yq_AwardsDaily();

    // Also moves the streak on to today.
    void show() override;

private:
    static void init_data();
    void setdata(const DailyRewards& rows);
    void takeAwardsFun();
    static void takeVipBagFun();
    void closeFun() { close(); }
    NodePtr row_of(int slot) const;

    // What the take button pays, and the slot that it comes from. The amount is 0 when nothing is due.
    AwardType tool_type = AwardType::gold;
    int tool_num = 0;
    int offered_slot_ = 0;
};

} // namespace bw
