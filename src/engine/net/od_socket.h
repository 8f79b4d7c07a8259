// The socket of the entity-socket protocol: whole packets, either waited for or gathered by a receive thread.
#pragma once

#include "engine/net/frames.h"
#include "engine/net/pluto.h"
#include "engine/net/tcp_stream.h"
#include "engine/storage/json.h"

#include <memory>
#include <optional>

namespace engine {

inline constexpr int INVALID_SOCKET = -1;

enum class PlutoStatus {
    no_thread = -1,
    ok = 0,
    peer_closed = 1,
    socket_error = 2,
    // Nothing was sent or no packet came in time, and the connection is still sound.
    timed_out = 3,
    // The length of a packet is too small or too large.
    malformed = 4,
    // The rest of a packet did not come in time.
    stalled = 5,
};

bool connection_failed(PlutoStatus status);

class ODSocket {
public:
    using Timeout = TcpStream::Timeout;

    struct Received {
        PlutoStatus status = PlutoStatus::ok;
        std::optional<Pluto> packet;
    };

    ODSocket();
    ~ODSocket();

    // Gives the handle, or INVALID_SOCKET.
    int create();
    bool setNonBlocking() { return stream_.set_non_blocking(); }
    void connect(const std::string& host, int port);
    Readiness selectBlocking(bool for_reading, Timeout timeout);
    int getError() const { return error_; }
    // Also stops the receive thread.
    void close();
    void clean() { close(); }

    // The count sent, 0 when the peer has closed, or less than 0 with `getError`.
    long send(const Pluto& packet, std::size_t offset, std::size_t length);
    PlutoStatus sendPlutoBlocking(const Pluto& packet, Timeout timeout);
    // Not while the receive thread runs.
    Received recvPlutoBlocking(Timeout timeout);

    void createThread();
    void quitThread();
    // A failure is given only after every packet that came before it.
    Received getPlutoFromThread();

    // The list or object that a JSON text describes; nothing for any other text.
    static std::optional<Json> unpickle(std::string_view text);

private:
    class ReceiveThread;

    Received receive(Timeout timeout);

    TcpStream stream_;
    int error_ = 0;
    // It belongs to the receive thread while that runs.
    FrameReader reader_;
    std::unique_ptr<ReceiveThread> thread_;
};

} // namespace engine
