// Whole messages over TCP. It moves on with the run's steps and reports from them, so it never blocks.
#pragma once

#include "engine/core/scheduler.h"
#include "engine/net/deadline.h"
#include "engine/net/frames.h"
#include "engine/net/tcp_stream.h"

#include <deque>
#include <functional>
#include <string>

namespace engine {

enum class TcpEvent { packet = 0, connected = 1, connect_failed = 2, closed = 3, notice = 4 };

class TcpClient {
public:
    // The data is the message of a packet, the text of a notice, and otherwise empty.
    using Callback = std::function<void(TcpEvent, const std::string& data)>;

    // Forgets any earlier connection and starts to connect.
    void init(std::string host, int port, Callback callback);
    // A message waits while the connection is being made. Without one it is dropped, with a notice.
    void call(std::string_view message);
    // Drops what has not been sent, and the packets that have not been reported yet.
    void close();
    // Replaces any connection without reporting its end, so it is safe beside a listener that reconnects on every
    // close.
    void again();
    std::string_view status() const;

private:
    enum class Phase { closed, connecting, connected };

    struct Event {
        TcpEvent kind;
        std::string data;
    };

    void step();
    void await_connection();
    void send();
    void receive();
    void hang_up();
    void forget(TcpEvent kind);
    void fail(std::string reason);
    void report();

    std::string host_;
    int port_ = 0;
    Callback callback_;

    Phase phase_ = Phase::closed;
    Deadline connect_deadline_;
    TcpStream stream_;
    FrameReader reader_;
    std::string unsent_;
    std::deque<Event> events_;
    Schedule stepping_;
};

} // namespace engine
