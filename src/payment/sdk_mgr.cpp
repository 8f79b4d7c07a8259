/*
 * Turns each kind of request into an AndroidHelper::Request and passes it through one helper,
 * which logs it, tests it and hands it to the installed bridge.
 */
#include "payment/sdk_mgr.h"

#include "shell/log.h"

namespace bw {
namespace {

bool send(std::string_view operation, const AndroidHelper::Request& request, bool complete, PayCallback callback)
{
    print(fmt::format("SdkMgr:{}().start", operation), request.code, callback ? "function" : "nil");
    AndroidHelper* bridge = AndroidHelper::installed();
    // On false the callback has not been handed to the bridge, so the caller may settle the matter
    // itself: PaidButton::buy then grants the goods at once.
    if (!complete || !callback || !bridge)
        return false;
    bridge->pay(request, std::move(callback));
    logf("SdkMgr:{}().end", operation);
    return true;
}

} // namespace

bool SdkMgr::pay(std::string_view code, PayCallback callback)
{
    return send("pay", {"Pay", std::string(code)}, !code.empty(), std::move(callback));
}

void SdkMgr::stat(std::string_view event)
{
    // The event travels in the request's code field.
    send("stat", {"Stat", std::string(event)}, !event.empty(), log_answer);
}

void SdkMgr::ads()
{
    send("ads", {"Ads"}, true, log_answer);
}

void SdkMgr::share(PayCallback callback)
{
    send("share", {"Share"}, true, std::move(callback));
}

void SdkMgr::log_answer(const std::string& result, const std::string& data)
{
    print("SdkMgr: answer", result, data);
}

} // namespace bw
