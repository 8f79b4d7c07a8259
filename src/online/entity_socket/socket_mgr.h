// The entity-socket client that logs in over its ticks and holds calls back until the player is attached.
#pragma once

#include "online/entity_socket/socket_client.h"

namespace bw {

class SocketMgr final : public SocketClient {
public:
    void init() override;

    // Connects and starts a login if need be. True when the call is queued or waits for the login.
    bool rpc_call(const std::string& method, const WireValues& arguments);
    // Runs the function now when logged in, otherwise at the end of the login that is under way.
    void loginedCb(std::function<void()> function);
    // Does nothing without a connection.
    void login(const std::string& account, const std::string& password);
    void login1() { login(old_account, old_passwd); }

private:
    bool checkConnectBlockingLogin1();
    void attach_base_app(engine::Pluto& packet);

    void dispatch(engine::Pluto& packet) override;
    void onConnected() override;
    void onConnectFail(engine::Readiness result) override;
    void onLoginFail() override { is_in_logining = false; }
    void onLogined() override;
    void onDisconnect() override;
    void on_socket_closed() override { is_in_logining = false; }

    bool is_in_logining = false;
    List<std::function<void()>> onLoginedCbList;
};

SocketMgr& g_socket_mgr();

} // namespace bw
