// The bar over the map that shows the lives and the gold, and leads to buying more of each.
#pragma once

#include "shell/timer.h"
#include "ui/window/dlgbase.h"

namespace bw {

class yq_UserInfo final : public Dlgbase {
public:
    yq_UserInfo();

    void show() override;

private:
    void Update();
    static void showPower();

    LabelPtr life_lable;
    LabelPtr gold_lable;
    // Runs also while the bar is hidden.
    timer timer_;
};

} // namespace bw
