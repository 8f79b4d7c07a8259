/*
 * Carries a purchase from tap to grant, one at a time. Each purchase is a shared record that its
 * callback also holds, so a late answer reaches its own goods even after rearm has let go of it.
 */
#include "payment/paid_button.h"

#include "engine/core/fault.h"
#include "payment/sdk_mgr.h"
#include "shell/log.h"
#include "shell/platform.h"

#include <utility>

namespace bw {

void PaidButton::buy(std::string_view pay_code, std::function<void()> pay_over)
{
    engine::require(!pay_code.empty() && pay_over, "a purchase needs a pay code and goods");
    if (isClick())
        return;
    const auto purchase = std::make_shared<Purchase>(Purchase{std::move(pay_over)});
    latest_ = purchase;
    if (Platform_Id::tag() != Platform_ZRKA::beta) {
        const auto answer = [purchase](const std::string& result, const std::string&) {
            purchase->payUni_call_back(result);
        };
        if (SdkMgr::pay(pay_code, lifetime_.guard(answer)))
            return;
        print("执行非安卓平台对应操作");
    }
    purchase->payUni_call_back(pay_result::paid);
}

void PaidButton::Purchase::payUni_call_back(std::string_view result)
{
    // The exchange marks the purchase answered whatever the result, so "0" or "2" frees the button
    // too, and a second "1" grants nothing.
    if (!std::exchange(answered, true) && result == pay_result::paid)
        pay_over();
}

} // namespace bw
