// What GameStateManager's connection callbacks need of a login flow, which the game itself does not have.
#pragma once

#include "online/rpc/call_modules.h"

#include <functional>

namespace bw {

class LoginManager {
public:
    // Filled in by whoever has the login key, before connecting.
    static LoginRecord& getServerData();
};

class NetManager {
public:
    // Makes the first call on a new connection.
    static void conetstar(const std::function<void()>& call) { call(); }
};

} // namespace bw
