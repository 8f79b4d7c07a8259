// The payment gateway: the game's side of the phone bridge. Without a bridge it does nothing.
#pragma once

#include "payment/android_helper.h"

#include <string_view>

namespace bw {

class SdkMgr {
public:
    // False, with nothing called, when the code or the callback is empty or there is no bridge.
    static bool pay(std::string_view code, PayCallback callback);
    static void stat(std::string_view event);
    static void ads();
    static void share(PayCallback callback);

    // A PayCallback that only logs.
    static void log_answer(const std::string& result, const std::string& data);
};

} // namespace bw
