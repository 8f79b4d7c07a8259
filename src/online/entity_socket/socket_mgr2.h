// The entity-socket client that walks the whole login road within the call that needs it, blocking the game meanwhile.
#pragma once

#include "online/entity_socket/net_config.h"
#include "online/entity_socket/socket_client.h"

namespace bw {

class SocketMgr2 final : public SocketClient {
public:
    // True when the player is attached and the call is queued.
    bool rpc_call_loginBlocking(const std::string& method, const WireValues& arguments);
    // Does nothing without a connection. Gives whether the player is attached.
    bool loginBlocking(const std::string& account, const std::string& password);
    bool loginBlocking1() { return loginBlocking(old_account, old_passwd); }

private:
    bool checkConnectBlockingLoginBlocking1();
    bool loginBaseAppBlocking(int port, const std::string& key);
    bool waitForLoginResp();
    bool waitForNotifyAttachBaseApp();
    bool waitForEntityAttached();
    bool wait_for(MessageId id, const std::function<void(engine::Pluto&)>& read);
    std::optional<engine::Pluto> selectRecvPluto();
    bool send_blocking(const engine::Pluto& packet);

    void onConnectFail(engine::Readiness) override { finitSocket(); }
    void onLoginFail() override;
    void onLogined() override { odSocket.createThread(); }
    void onDisconnect() override;
};

SocketMgr2& g_socket_mgr2();

} // namespace bw
