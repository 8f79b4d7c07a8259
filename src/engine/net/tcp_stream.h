// An outgoing TCP connection that waits only when it is asked to, and only for as long as it is told.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FrameReader;

enum class Readiness { error = -1, timed_out = 0, ready = 1 };

// One thread may wait and receive while another waits, sends or shuts down. All else is for one thread at a time.
class TcpStream {
public:
    using Timeout = std::chrono::milliseconds;

    // A count of bytes; 0 when the peer has closed; below 0 with an error number, EWOULDBLOCK among them.
    struct Transfer {
        long count = 0;
        int error = 0;

        bool would_block() const;
    };

    TcpStream();
    ~TcpStream();

    // Closes what was open. Gives the handle of a new socket, or -1.
    int open();
    bool set_non_blocking();
    void close();
    // Ends the connection and wakes whoever waits on it.
    void shut_down();

    // Starts to look the host up and to try its addresses in turn. It gets on only while it is waited for.
    void connect(const std::string& host, int port);
    // The error number of the last `open` or `connect`: EINPROGRESS while that is under way, 0 when it succeeded.
    int connect_error() const;

    // Both wait first for a connect that is under way. A connection that has ended counts as ready.
    Readiness wait_readable(Timeout timeout);
    Readiness wait_writable(Timeout timeout);

    Transfer send(std::string_view bytes);
    // Gives the reader some of the bytes that it wants.
    Transfer receive(FrameReader& reader);

private:
    struct Socket;

    Readiness wait(short event, Timeout timeout);

    std::unique_ptr<Socket> socket_;
};

} // namespace engine
