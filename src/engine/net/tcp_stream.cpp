#include "engine/net/tcp_stream.h"

#include "engine/core/lifetime.h"
#include "engine/net/deadline.h"
#include "engine/net/frames.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <poll.h>

#include <array>

namespace engine {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

TcpStream::Transfer transfer_of(std::size_t count, const Error& error)
{
    if (error == asio::error::eof || error == asio::error::broken_pipe)
        return {};
    return {error ? -1 : static_cast<long>(count), error.value()};
}

} // namespace

struct TcpStream::Socket {
    void try_in_turn(const std::vector<tcp::endpoint>& endpoints)
    {
        asio::async_connect(stream, endpoints, attempt.guard([this](const Error& result, const auto&) {
            connect_error = result.value();
            // Each address is tried on a new socket, which starts with the default options.
            Error ignored;
            stream.non_blocking(non_blocking, ignored);
            stream.set_option(tcp::no_delay(true), ignored);
        }));
    }

    asio::io_context io;
    tcp::resolver resolver{io};
    tcp::socket stream{io};
    Lifetime attempt;
    bool non_blocking = false;
    int connect_error = ENOTCONN;
};

bool TcpStream::Transfer::would_block() const
{
    return count < 0 && (error == EWOULDBLOCK || error == EAGAIN);
}

TcpStream::TcpStream() = default;
TcpStream::~TcpStream() = default;

int TcpStream::open()
{
    close();
    try {
        if (!socket_)
            socket_ = std::make_unique<Socket>();
        socket_->stream.open(tcp::v4());
        return socket_->stream.native_handle();
    } catch (const boost::system::system_error&) {
        return -1;
    }
}

bool TcpStream::set_non_blocking()
{
    if (!socket_)
        return false;
    Error error;
    socket_->non_blocking = true;
    socket_->stream.non_blocking(true, error);
    return !error;
}

// The resolver is kept, because destroying it would wait for a look-up that is under way.
void TcpStream::close()
{
    if (!socket_)
        return;
    Error ignored;
    socket_->attempt.renew();
    socket_->resolver.cancel();
    socket_->stream.close(ignored);
    socket_->non_blocking = false;
    socket_->connect_error = ENOTCONN;
    // An abandoned attempt must see the closed socket, or it would go on to its next address on a later one.
    socket_->io.restart();
    socket_->io.poll();
}

void TcpStream::shut_down()
{
    Error ignored;
    if (socket_)
        socket_->stream.shutdown(tcp::socket::shutdown_both, ignored);
}

void TcpStream::connect(const std::string& host, int port)
{
    if (!socket_)
        return;
    Socket& socket = *socket_;
    if (host.empty() || port <= 0 || port > std::numeric_limits<asio::ip::port_type>::max()) {
        socket.connect_error = EINVAL;
        return;
    }
    socket.connect_error = EINPROGRESS;
    Error is_a_name;
    const auto address = asio::ip::make_address(host, is_a_name);
    if (!is_a_name)
        return socket.try_in_turn({tcp::endpoint(address, port)});
    socket.resolver.async_resolve(
        host, std::to_string(port),
        socket.attempt.guard([&socket](const Error& error, const tcp::resolver::results_type& endpoints) {
            if (error)
                socket.connect_error = EHOSTUNREACH;
            else
                socket.try_in_turn({endpoints.begin(), endpoints.end()});
        }));
}

int TcpStream::connect_error() const
{
    return socket_ ? socket_->connect_error : ENOTCONN;
}

Readiness TcpStream::wait_readable(Timeout timeout)
{
    return wait(POLLIN, timeout);
}

Readiness TcpStream::wait_writable(Timeout timeout)
{
    return wait(POLLOUT, timeout);
}

Readiness TcpStream::wait(short event, Timeout timeout)
{
    const Deadline deadline(timeout);
    if (connect_error() == EINPROGRESS) {
        socket_->io.restart();
        socket_->io.poll();
        while (connect_error() == EINPROGRESS && socket_->io.run_one_for(deadline.left()) > 0) {
        }
    }
    if (connect_error() != 0)
        return connect_error() == EINPROGRESS ? Readiness::timed_out : Readiness::error;

    // Asio's own blocking wait has no time-out.
    pollfd watched{.fd = socket_->stream.native_handle(), .events = event};
    int result = 0;
    do {
        result = poll(&watched, 1, static_cast<int>(deadline.left().count()));
    } while (result < 0 && errno == EINTR);
    return static_cast<Readiness>(result);
}

TcpStream::Transfer TcpStream::send(std::string_view bytes)
{
    if (connect_error() != 0)
        return {-1, ENOTCONN};
    Error error;
    const std::size_t count = socket_->stream.send(asio::buffer(bytes), 0, error);
    return transfer_of(count, error);
}

TcpStream::Transfer TcpStream::receive(FrameReader& reader)
{
    if (connect_error() != 0)
        return {-1, ENOTCONN};
    std::array<char, 1 << 16> buffer;
    Error error;
    const std::size_t count = socket_->stream.receive(asio::buffer(buffer, reader.wanted()), 0, error);
    reader.add({buffer.data(), count});
    return transfer_of(count, error);
}

} // namespace engine
