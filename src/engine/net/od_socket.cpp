#include "engine/net/od_socket.h"

#include "engine/core/fault.h"
#include "engine/net/deadline.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// With this many waiting the thread stops reading, so a flood backs up at its sender.
constexpr std::size_t most_waiting_packets = 16;
// How long the thread may take to notice that it should stop, when the socket stays open.
constexpr auto stop_check_interval = 50ms;

PlutoStatus status_of(Readiness readiness)
{
    if (readiness == Readiness::ready)
        return PlutoStatus::ok;
    return readiness == Readiness::timed_out ? PlutoStatus::timed_out : PlutoStatus::socket_error;
}

PlutoStatus status_of(TcpStream::Transfer transfer)
{
    if (transfer.count > 0 || transfer.would_block())
        return PlutoStatus::ok;
    return transfer.count == 0 ? PlutoStatus::peer_closed : PlutoStatus::socket_error;
}

} // namespace

bool connection_failed(PlutoStatus status)
{
    return status != PlutoStatus::ok && status != PlutoStatus::timed_out && status != PlutoStatus::no_thread;
}

class ODSocket::ReceiveThread {
public:
    explicit ReceiveThread(ODSocket& socket)
        : thread_([this, &socket](const std::stop_token& stop) { gather(socket, stop); })
    {
    }

    Received take()
    {
        const std::scoped_lock lock(mutex_);
        if (packets_.empty())
            return {failure_};
        Received next{PlutoStatus::ok, std::move(packets_.front())};
        packets_.pop_front();
        room_.notify_one();
        return next;
    }

private:
    void gather(ODSocket& socket, const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            Received next = socket.receive(stop_check_interval);
            std::unique_lock lock(mutex_);
            if (connection_failed(next.status)) {
                failure_ = next.status;
                return;
            }
            if (next.packet)
                packets_.push_back(std::move(*next.packet));
            room_.wait(lock, stop, [this] { return packets_.size() < most_waiting_packets; });
        }
    }

    std::mutex mutex_;
    std::condition_variable_any room_;
    std::deque<Pluto> packets_;
    PlutoStatus failure_ = PlutoStatus::ok;
    std::jthread thread_;
};

ODSocket::ODSocket() = default;

ODSocket::~ODSocket()
{
    close();
}

int ODSocket::create()
{
    close();
    return stream_.open();
}

void ODSocket::connect(const std::string& host, int port)
{
    stream_.connect(host, port);
    error_ = stream_.connect_error();
}

Readiness ODSocket::selectBlocking(bool for_reading, Timeout timeout)
{
    const Readiness readiness = for_reading ? stream_.wait_readable(timeout) : stream_.wait_writable(timeout);
    error_ = stream_.connect_error();
    return readiness;
}

// The thread ends before the handle is given back, or it might read from whatever is opened next.
void ODSocket::close()
{
    stream_.shut_down();
    quitThread();
    stream_.close();
    reader_ = {};
}

long ODSocket::send(const Pluto& packet, std::size_t offset, std::size_t length)
{
    const TcpStream::Transfer sent = stream_.send(packet.bytes().substr(offset, length));
    error_ = sent.error;
    return sent.count;
}

PlutoStatus ODSocket::sendPlutoBlocking(const Pluto& packet, Timeout timeout)
{
    const Deadline deadline(timeout);
    for (std::string_view rest = packet.bytes(); !rest.empty();) {
        // After half a packet nothing else can be sent, so running out of time then is a failure.
        if (const PlutoStatus status = status_of(stream_.wait_writable(deadline.left())); status != PlutoStatus::ok)
            return rest.size() == packet.getLen() ? status : PlutoStatus::socket_error;
        const TcpStream::Transfer sent = stream_.send(rest);
        error_ = sent.error;
        if (status_of(sent) != PlutoStatus::ok)
            return status_of(sent);
        rest.remove_prefix(std::max(sent.count, 0L));
    }
    return PlutoStatus::ok;
}

ODSocket::Received ODSocket::recvPlutoBlocking(Timeout timeout)
{
    require(!thread_, "the receive thread is reading this socket");
    Received received = receive(timeout);
    if (received.status == PlutoStatus::timed_out && reader_.begun())
        received.status = PlutoStatus::stalled;
    return received;
}

ODSocket::Received ODSocket::receive(Timeout timeout)
{
    const Deadline deadline(timeout);
    while (reader_.wanted() > 0) {
        PlutoStatus status = status_of(stream_.wait_readable(deadline.left()));
        if (status == PlutoStatus::ok)
            status = status_of(stream_.receive(reader_));
        if (status != PlutoStatus::ok)
            return {status};
    }
    auto packet = reader_.complete() ? Pluto::received(reader_.take()) : std::nullopt;
    return {packet ? PlutoStatus::ok : PlutoStatus::malformed, std::move(packet)};
}

void ODSocket::createThread()
{
    if (!thread_ && stream_.connect_error() == 0)
        thread_ = std::make_unique<ReceiveThread>(*this);
}

void ODSocket::quitThread()
{
    thread_.reset();
}

ODSocket::Received ODSocket::getPlutoFromThread()
{
    return thread_ ? thread_->take() : Received{PlutoStatus::no_thread};
}

std::optional<Json> ODSocket::unpickle(std::string_view text)
{
    auto table = Json::try_parse(text);
    return table && (table->is_list() || table->is_object()) ? table : std::nullopt;
}

} // namespace engine
