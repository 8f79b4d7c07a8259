#include "online/entity_socket/socket_mgr.h"

#include "engine/core/run_state.h"
#include "online/entity_socket/codec.h"
#include "online/entity_socket/net_config.h"
#include "shell/log.h"

namespace bw {

void SocketMgr::init()
{
    SocketClient::init();
    onLoginedCbList = {};
}

bool SocketMgr::rpc_call(const std::string& method, const WireValues& arguments)
{
    if (!checkConnectBlockingLogin1())
        return false;
    loginedCb([this, method, arguments] { client_rpc_req(method, arguments); });
    return true;
}

bool SocketMgr::checkConnectBlockingLogin1()
{
    if (!has_logined && is_in_logining) {
        print("a login is under way");
    } else if (!has_logined) {
        onLoginedCbList = {};
        if (has_connected || connectBlocking1())
            login1();
    }
    note_call();
    return has_connected;
}

void SocketMgr::loginedCb(std::function<void()> function)
{
    if (has_logined)
        function();
    else
        onLoginedCbList.pushBack(std::move(function));
}

void SocketMgr::login(const std::string& account, const std::string& password)
{
    if (!has_connected)
        return;
    is_in_logining = true;
    add_send_list(codec::newLoginAppLoginPluto(account, password));
}

void SocketMgr::dispatch(engine::Pluto& packet)
{
    switch (packet.getMsgId()) {
    case MSGID_CLIENT_LOGIN_RESP: return login_resp(packet);
    case MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP: return attach_base_app(packet);
    case MSGID_CLIENT_ENTITY_ATTACHED: return entity_attached(packet);
    default: return SocketClient::dispatch(packet);
    }
}

void SocketMgr::attach_base_app(engine::Pluto& packet)
{
    const codec::BaseServer server = codec::read_base_server(packet);
    // Leaving the login server ends the login, unless it goes on at the base server.
    is_in_logining = connectBlocking(host, server.port);
    add_send_list(codec::newBaseAppLoginPluto(server.key));
}

void SocketMgr::onConnected()
{
    odSocket.createThread();
    SocketClient::onConnected();
}

void SocketMgr::onConnectFail(engine::Readiness result)
{
    logf("cannot connect to {}", host);
    if (result == engine::Readiness::error)
        onDisconnect();
}

void SocketMgr::onLogined()
{
    is_in_logining = false;
    while (has_logined && !onLoginedCbList.isEmpty())
        engine::guarded(onLoginedCbList.popFront());
}

void SocketMgr::onDisconnect()
{
    log_disconnect();
    onLoginedCbList = {};
    is_in_logining = false;
    finitSocket();
}

SocketMgr& g_socket_mgr()
{
    return engine::run_state<SocketMgr>();
}

} // namespace bw
