// A stand-in for a phone's bridge: requests wait, oldest first, until they are given their result.
#pragma once

#include "payment/android_helper.h"

#include <deque>
#include <optional>

namespace bw {

class WaitingBridge final : public AndroidHelper {
public:
    void pay(const Request& request, PayCallback callback) override;
    void OpenWebURL(const std::string& address) override;
    void vibrator(int milliseconds) override;
    void blueToothOpend() override;

    // Gives the request's code, or nothing when none waits.
    std::optional<std::string> answer_oldest(std::string_view result);

private:
    struct Waiting {
        std::string code;
        PayCallback callback;
    };

    std::deque<Waiting> waiting_;
};

} // namespace bw
