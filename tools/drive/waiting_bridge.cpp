#include "drive/waiting_bridge.h"

#include "engine/core/fault.h"
#include "shell/log.h"

namespace bw {

void WaitingBridge::pay(const Request& request, PayCallback callback)
{
    print("bridge:", request.kind, request.code);
    // Nothing depends on the answers to these two, and they would stand in the way of the payments.
    if (request.kind != "Stat" && request.kind != "Ads" && callback)
        waiting_.push_back({request.code, std::move(callback)});
}

void WaitingBridge::OpenWebURL(const std::string& address)
{
    print("bridge:", "OpenWebURL", address);
}

void WaitingBridge::vibrator(int milliseconds)
{
    print("bridge:", "vibrator", milliseconds);
}

void WaitingBridge::blueToothOpend()
{
    print("bridge:", "blueToothOpend");
}

std::optional<std::string> WaitingBridge::answer_oldest(std::string_view result)
{
    if (waiting_.empty())
        return std::nullopt;
    const Waiting oldest = std::move(waiting_.front());
    waiting_.pop_front();
    engine::guarded([&] { oldest.callback(std::string(result), oldest.code); });
    return oldest.code;
}

} // namespace bw
