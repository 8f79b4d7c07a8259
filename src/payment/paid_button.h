// The rule that every paid button follows. A dialog keeps one of these for all of its paid buttons.
#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <memory>
#include <string_view>

namespace bw {

class PaidButton {
public:
    // A tap, which is ignored while a purchase is under way. `pay_over` grants the goods: at once on the beta flavour
    // or without a bridge, otherwise when the payment has gone through, and never twice. The answer may come after the
    // dialog has been closed or reopened, so `pay_over` must carry what was asked for, not look it up in the dialog.
    void buy(std::string_view pay_code, std::function<void()> pay_over);

    // For the dialog's show: takes taps again. An answer that is still to come grants its goods all the same.
    void rearm() { latest_.reset(); }

    // Whether a purchase is under way.
    bool isClick() const { return latest_ && !latest_->answered; }

private:
    struct Purchase {
        std::function<void()> pay_over;
        bool answered = false;

        void payUni_call_back(std::string_view result);
    };

    std::shared_ptr<Purchase> latest_;
    engine::Lifetime lifetime_;
};

} // namespace bw
