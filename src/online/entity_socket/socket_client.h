// What the two clients of the entity-socket protocol share: the connection, the send queue and the pump.
// An owner calls init, setHostPort and setAccountPasswd once, and then updateTick regularly.
#pragma once

#include "engine/net/od_socket.h"
#include "online/entity_socket/list.h"
#include "online/entity_socket/wire_value.h"

#include <ctime>
#include <functional>

namespace bw {

class SocketClient {
public:
    virtual ~SocketClient() = default;

    // Reads the entity definitions again and forgets the player, the connection and the settings.
    virtual void init();
    void finit();
    void setHostPort(const std::string& login_host, int port);
    void setAccountPasswd(const std::string& account, const std::string& password);

    // Closes any connection first. Blocks for up to two waits.
    bool connectBlocking(const std::string& to_host, int port);
    bool connectBlocking1() { return connectBlocking(old_host, old_port); }

    // Sends what the socket takes, handles at most one packet and closes a connection that has been idle.
    void updateTick();
    // Queues a call of a base method, if the player is attached.
    void client_rpc_req(const std::string& method, const WireValues& arguments);
    // A packet that cannot be read is logged and dropped.
    void process_pluto(engine::Pluto& packet);

    bool connected() const { return has_connected; }
    bool logged_in() const { return has_logined; }
    // How much of the first queued packet has gone.
    std::size_t partly_sent() const { return send_pos; }

protected:
    // False when the packet could not be read.
    static bool read_or_drop(const engine::Pluto& packet, const std::function<void()>& read);
    static void log_disconnect();

    void finitSocket();
    void note_call();
    void add_send_list(std::optional<engine::Pluto> packet);

    void login_resp(engine::Pluto& packet);
    void entity_attached(engine::Pluto& packet);
    virtual void dispatch(engine::Pluto& packet);

    virtual void onConnected();
    // Either an error or a time-out.
    virtual void onConnectFail(engine::Readiness result) = 0;
    virtual void onLoginFail() = 0;
    virtual void onLogined() = 0;
    virtual void onDisconnect() = 0;
    // However the connection ends.
    virtual void on_socket_closed() {}

    engine::ODSocket odSocket;
    bool has_connected = false;
    bool has_logined = false;
    // That of the last connect.
    std::string host;
    std::string old_account;
    std::string old_passwd;

private:
    void initSocket();
    engine::Readiness await_connection();
    void send_tick();
    void process_tick();
    void checkConnectTimeout();

    int _sock = engine::INVALID_SOCKET;
    std::time_t connected_time = 0;
    List<engine::Pluto> send_list;
    std::size_t send_pos = 0;
    std::string old_host;
    int old_port = 0;
};

} // namespace bw
