#include "online/entity_socket/socket_mgr2.h"

#include "engine/core/run_state.h"
#include "online/entity_socket/codec.h"
#include "online/windows.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

using engine::Pluto;
using engine::Readiness;

bool SocketMgr2::rpc_call_loginBlocking(const std::string& method, const WireValues& arguments)
{
    if (!checkConnectBlockingLoginBlocking1())
        return false;
    client_rpc_req(method, arguments);
    return true;
}

bool SocketMgr2::checkConnectBlockingLoginBlocking1()
{
    if (!has_logined && (has_connected || connectBlocking1()))
        loginBlocking1();
    note_call();
    return has_logined;
}

bool SocketMgr2::loginBlocking(const std::string& account, const std::string& password)
{
    if (has_connected && !has_logined && send_blocking(codec::newLoginAppLoginPluto(account, password)) &&
        waitForLoginResp() && waitForNotifyAttachBaseApp())
        waitForEntityAttached();
    return has_logined;
}

bool SocketMgr2::loginBaseAppBlocking(int port, const std::string& key)
{
    return connectBlocking(host, port) && send_blocking(codec::newBaseAppLoginPluto(key));
}

bool SocketMgr2::waitForLoginResp()
{
    return wait_for(MSGID_CLIENT_LOGIN_RESP, [this](Pluto& packet) { login_resp(packet); });
}

bool SocketMgr2::waitForNotifyAttachBaseApp()
{
    codec::BaseServer server{};
    const auto read = [&server](Pluto& packet) { server = codec::read_base_server(packet); };
    return wait_for(MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP, read) && loginBaseAppBlocking(server.port, server.key);
}

bool SocketMgr2::waitForEntityAttached()
{
    return wait_for(MSGID_CLIENT_ENTITY_ATTACHED, [this](Pluto& packet) { entity_attached(packet); });
}

bool SocketMgr2::wait_for(MessageId id, const std::function<void(Pluto&)>& read)
{
    std::optional<Pluto> packet = selectRecvPluto();
    if (packet && packet->getMsgId() == id)
        return read_or_drop(*packet, [&] { read(*packet); });
    logf("message {} did not come", static_cast<int>(id));
    return false;
}

std::optional<Pluto> SocketMgr2::selectRecvPluto()
{
    const Readiness readiness = odSocket.selectBlocking(true, TIME_OUT_RECV_SELECT);
    if (readiness == Readiness::error)
        onDisconnect();
    if (readiness != Readiness::ready)
        return std::nullopt;
    engine::ODSocket::Received received = odSocket.recvPlutoBlocking(TIME_OUT_RECV_PLUTO);
    if (engine::connection_failed(received.status))
        onDisconnect();
    return std::move(received.packet);
}

bool SocketMgr2::send_blocking(const Pluto& packet)
{
    const engine::PlutoStatus status = odSocket.sendPlutoBlocking(packet, TIME_OUT_SEND_PLUTO);
    if (engine::connection_failed(status))
        onDisconnect();
    return status == engine::PlutoStatus::ok;
}

void SocketMgr2::onLoginFail()
{
    print("the login was refused");
}

void SocketMgr2::onDisconnect()
{
    log_disconnect();
    GameUIManager::show_window(FailureWindow::key);
    finitSocket();
}

SocketMgr2& g_socket_mgr2()
{
    return engine::run_state<SocketMgr2>();
}

} // namespace bw
