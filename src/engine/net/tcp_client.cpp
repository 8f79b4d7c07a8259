#include "engine/net/tcp_client.h"

#include "engine/core/fault.h"

#include <cstring>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto connect_timeout = 10s;
constexpr std::size_t most_unsent_bytes = 8 * largest_message;
// Bounds the work of a step, however fast the peer sends.
constexpr int most_reads_per_step = 64;

std::string reason_of(TcpStream::Transfer transfer)
{
    return transfer.count == 0 ? "the peer closed the connection" : std::strerror(transfer.error);
}

} // namespace

void TcpClient::init(std::string host, int port, Callback callback)
{
    events_.clear();
    host_ = std::move(host);
    port_ = port;
    callback_ = std::move(callback);
    stepping_ = scheduler().every(0, [this](double) { step(); });
    again();
}

void TcpClient::again()
{
    require(callback_ != nullptr, "the client has no address yet");
    hang_up();
    forget(TcpEvent::connected);
    forget(TcpEvent::packet);
    phase_ = Phase::connecting;
    connect_deadline_ = Deadline(connect_timeout);
    if (stream_.open() >= 0 && stream_.set_non_blocking())
        stream_.connect(host_, port_);
}

void TcpClient::call(std::string_view message)
{
    if (!callback_)
        return;
    if (phase_ == Phase::closed)
        events_.push_back({TcpEvent::notice, "a message was dropped: there is no connection"});
    else if (message.size() > largest_message)
        events_.push_back({TcpEvent::notice, "a message was dropped: it is too long"});
    else if (unsent_.size() > most_unsent_bytes)
        fail("the peer takes no messages");
    else
        unsent_ += framed(message);
    send();
}

void TcpClient::close()
{
    forget(TcpEvent::packet);
    if (phase_ != Phase::closed)
        events_.push_back({TcpEvent::closed});
    hang_up();
}

std::string_view TcpClient::status() const
{
    if (phase_ == Phase::closed)
        return "closed";
    return phase_ == Phase::connecting ? "connecting" : "connected";
}

void TcpClient::step()
{
    await_connection();
    receive();
    send();
    report();
}

void TcpClient::await_connection()
{
    if (phase_ != Phase::connecting)
        return;
    const Readiness readiness = stream_.wait_writable(0ms);
    if (readiness == Readiness::ready) {
        phase_ = Phase::connected;
        events_.push_back({TcpEvent::connected});
    } else if (readiness == Readiness::error) {
        fail(std::strerror(stream_.connect_error()));
    } else if (connect_deadline_.passed()) {
        fail(std::strerror(ETIMEDOUT));
    }
}

void TcpClient::send()
{
    if (phase_ != Phase::connected || unsent_.empty())
        return;
    const TcpStream::Transfer sent = stream_.send(unsent_);
    if (sent.count > 0)
        unsent_.erase(0, sent.count);
    else if (!sent.would_block())
        fail(reason_of(sent));
}

void TcpClient::receive()
{
    for (int reads = 0; phase_ == Phase::connected && reads < most_reads_per_step; ++reads) {
        const TcpStream::Transfer received = stream_.receive(reader_);
        if (received.would_block())
            return;
        if (received.count <= 0)
            fail(reason_of(received));
        else if (reader_.oversized())
            fail("the peer announced a message that is too long");
        else if (reader_.complete())
            events_.push_back({TcpEvent::packet, reader_.take()});
    }
}

void TcpClient::fail(std::string reason)
{
    events_.push_back({TcpEvent::notice, std::move(reason)});
    events_.push_back({phase_ == Phase::connecting ? TcpEvent::connect_failed : TcpEvent::closed});
    hang_up();
}

void TcpClient::hang_up()
{
    phase_ = Phase::closed;
    stream_.close();
    reader_ = {};
    unsent_.clear();
}

void TcpClient::forget(TcpEvent kind)
{
    std::erase_if(events_, [kind](const Event& event) { return event.kind == kind; });
}

// What the callback itself brings about waits for the next step, so that retrying at once cannot loop.
void TcpClient::report()
{
    for (std::size_t due = events_.size(); due > 0 && !events_.empty(); --due) {
        const Event event = std::move(events_.front());
        events_.pop_front();
        guarded([&, callback = callback_] { callback(event.kind, event.data); });
    }
}

} // namespace engine
