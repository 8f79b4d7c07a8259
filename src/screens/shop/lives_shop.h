// The offer of five lives for money. It stands over the start dialog and the curtain, and a purchase closes it.
#pragma once

#include "payment/paid_button.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_buyPower final : public SlidingDialog {
public:
    yq_buyPower();

    void show() override;
    // Five lives for an advert. No control is bound to it.
    static void freeFunc();

private:
    void getFunc();
    void pay_over();
    void backFunc() { closeFunc(); }
    void on_closed() override;

    PaidButton paid_button_;
};

} // namespace bw
