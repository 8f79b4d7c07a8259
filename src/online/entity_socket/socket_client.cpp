/*
 * Runs one non-blocking connection to a server. Connecting waits for the outcome; after that
 * updateTick, called again and again, sends queued packets, handles at most one received packet
 * and closes an idle connection. has_connected gates the queue and the tick, has_logined gates
 * calls, and finitSocket resets both along with the queue. The codec builds and reads the packets,
 * and the login answers end in the hooks onLogined and onLoginFail.
 */
#include "online/entity_socket/socket_client.h"

#include "engine/core/clock.h"
#include "online/entity_socket/codec.h"
#include "online/entity_socket/def_mgr.h"
#include "online/entity_socket/entity_mgr.h"
#include "online/entity_socket/net_config.h"
#include "payment/android_helper.h"
#include "shell/log.h"

#include <cerrno>

namespace bw {

using engine::Pluto;
using engine::Readiness;

void SocketClient::init()
{
    // Closes first, while EntityMgr still holds the old player, whose end finitSocket announces.
    finitSocket();
    g_def_mgr().init();
    g_entity_mgr().init();
    connected_time = 0;
    host = old_host = old_account = old_passwd = "";
    old_port = 0;
}

void SocketClient::finit()
{
    finitSocket();
    odSocket.clean();
}

void SocketClient::setHostPort(const std::string& login_host, int port)
{
    old_host = login_host;
    old_port = port;
}

void SocketClient::setAccountPasswd(const std::string& account, const std::string& password)
{
    logf("account {}", account);
    old_account = account;
    old_passwd = password;
}

void SocketClient::initSocket()
{
    finitSocket();
    _sock = odSocket.create();
    logf("socket {}, non-blocking: {}", _sock, odSocket.setNonBlocking());
}

void SocketClient::finitSocket()
{
    // A repeated call stops here, so the player's end and on_socket_closed are announced once per
    // socket.
    if (_sock == engine::INVALID_SOCKET)
        return;
    odSocket.close();
    has_connected = has_logined = false;
    _sock = engine::INVALID_SOCKET;
    // send_pos counts into the front packet, so it has to go with the queue; a leftover offset
    // would cut the start off the next connection's first packet.
    send_list = {};
    send_pos = 0;
    g_entity_mgr().clearPlayer();
    on_socket_closed();
}

bool SocketClient::connectBlocking(const std::string& to_host, int port)
{
    initSocket();
    if (_sock == engine::INVALID_SOCKET)
        return false;
    host = to_host;
    // The socket does not block, so this merely starts the connection; await_connection finds out
    // how it went.
    odSocket.connect(host, port);
    const Readiness result = await_connection();
    has_connected = result == Readiness::ready;
    if (has_connected)
        onConnected();
    else
        onConnectFail(result);
    return has_connected;
}

Readiness SocketClient::await_connection()
{
    // A connecting socket becomes writable once it is connected. On a phone the second wait runs
    // its full 900 ms on a good connection, so success can take up to 1.8 s.
    const Readiness result = odSocket.selectBlocking(false, TIME_OUT_CONNECT_SELECT);
    logf("connect wait: {}, error {} (EINPROGRESS is {})", static_cast<int>(result), odSocket.getError(), EINPROGRESS);
    // No server speaks first, so on a phone something to read means that the connection has ended already.
    if (result == Readiness::ready && AndroidHelper::installed() &&
        odSocket.selectBlocking(true, TIME_OUT_CONNECT_SELECT) != Readiness::timed_out)
        return Readiness::error;
    return result;
}

void SocketClient::onConnected()
{
    logf("connected to {}", host);
}

void SocketClient::log_disconnect()
{
    logf("disconnected\n{}", engine::Fault("disconnected").stack_trace());
}

void SocketClient::note_call()
{
    if (has_connected)
        connected_time = engine::wall_clock().now();
}

void SocketClient::client_rpc_req(const std::string& method, const WireValues& arguments)
{
    if (has_logined)
        add_send_list(codec::client_rpc_req_pluto(method, arguments));
}

void SocketClient::add_send_list(std::optional<Pluto> packet)
{
    if (has_connected && packet)
        send_list.pushBack(std::move(*packet));
}

void SocketClient::updateTick()
{
    if (!has_connected)
        return;
    send_tick();
    process_tick();
    checkConnectTimeout();
}

void SocketClient::send_tick()
{
    while (const Pluto* packet = send_list.front()) {
        // Of a 100-byte packet 60 bytes may go out: send_pos becomes 60, the tick ends, and the
        // next one sends the other 40 before the packet is popped.
        const long sent = odSocket.send(*packet, send_pos, packet->getLen() - send_pos);
        // A full send buffer is no failure; the packet waits for the next tick.
        if (sent < 0 && (odSocket.getError() == EWOULDBLOCK || odSocket.getError() == EAGAIN))
            return;
        if (sent <= 0)
            return onDisconnect();
        send_pos += sent;
        if (send_pos < packet->getLen())
            return;
        send_list.popFront();
        send_pos = 0;
    }
}

void SocketClient::process_tick()
{
    auto [status, packet] = odSocket.getPlutoFromThread();
    if (engine::connection_failed(status)) {
        logf("receiving failed with status {}", static_cast<int>(status));
        onDisconnect();
    } else if (status == engine::PlutoStatus::no_thread) {
        print("no receive thread runs");
    } else if (packet) {
        process_pluto(*packet);
    }
}

void SocketClient::checkConnectTimeout()
{
    // A time of 0 means that no call has been noted. With the last call at 1000 s, the first tick
    // at 1300 s or later closes the connection, through finitSocket and not onDisconnect.
    if (connected_time == 0 || engine::wall_clock().now() - connected_time < TIME_OUT_AFTER_CONNECT.count())
        return;
    print("closing the idle connection");
    finitSocket();
    connected_time = 0;
}

bool SocketClient::read_or_drop(const Pluto& packet, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const engine::DataError& error) {
        logf("message {} is malformed: {}", packet.getMsgId(), error.what());
        return false;
    }
}

void SocketClient::process_pluto(Pluto& packet)
{
    // The result is ignored: a malformed message is logged and the connection stays up.
    read_or_drop(packet, [&] { dispatch(packet); });
}

void SocketClient::dispatch(Pluto& packet)
{
    if (packet.getMsgId() == MSGID_CLIENT_RPC_RESP)
        codec::client_rpc_resp(packet);
    else if (packet.getMsgId() == MSGID_CLIENT_AVATAR_ATTRI_SYNC)
        codec::updatePlayerAttr(packet);
    else
        logf("unexpected message {}", packet.getMsgId());
}

void SocketClient::login_resp(Pluto& packet)
{
    const int result = packet.readUint8();
    logf("login result {}", result);
    // Success changes nothing yet; has_logined is set once entity_attached has read its ids.
    if (result != ENUM_LOGIN_SUCCESS)
        onLoginFail();
}

void SocketClient::entity_attached(Pluto& packet)
{
    // The three ids are read before any state changes, so a packet cut short here throws with
    // has_logined untouched.
    const int type_id = packet.readUint16();
    const std::uint32_t entity_id = packet.readUint32();
    const std::uint32_t dbid = packet.readUint32();
    has_logined = true;
    if (g_def_mgr().hasInt(type_id)) {
        // Has to precede updatePlayerAttr, which looks property ids up by the player's type.
        // onInit waits until the properties are in.
        g_entity_mgr().changePlayer(g_def_mgr().typeInt2Str.at(type_id), entity_id, dbid);
        // A broken record costs the records after it, but not the login.
        read_or_drop(packet, [&] {
            while (!packet.isEnd() && codec::updatePlayerAttr(packet)) {
            }
        });
        g_entity_mgr().player.onInit();
    } else {
        logf("unknown entity type id {}", type_id);
    }
    onLogined();
}

} // namespace bw
