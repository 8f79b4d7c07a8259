#include "payment/sdk_mgr.h"

#include "shell/log.h"

namespace bw {
namespace {

bool send(const AndroidHelper::Request& request, bool complete, PayCallback callback)
{
    print("SdkMgr: request", request.kind, request.code);
    AndroidHelper* bridge = AndroidHelper::installed();
    if (!complete || !callback || !bridge)
        return false;
    bridge->pay(request, std::move(callback));
    print("SdkMgr: sent", request.kind, request.code);
    return true;
}

} // namespace

bool SdkMgr::pay(std::string_view code, PayCallback callback)
{
    return send({"Pay", std::string(code)}, !code.empty(), std::move(callback));
}

void SdkMgr::stat(std::string_view event)
{
    send({"Stat", std::string(event)}, !event.empty(), log_answer);
}

void SdkMgr::ads()
{
    send({"Ads"}, true, log_answer);
}

void SdkMgr::share(PayCallback callback)
{
    send({"Share"}, true, std::move(callback));
}

void SdkMgr::log_answer(const std::string& result, const std::string& data)
{
    print("SdkMgr: answer", result, data);
}

} // namespace bw
