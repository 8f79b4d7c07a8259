#include "online/peer.h"

#include "engine/core/fault.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace peer {
namespace {

std::optional<std::string> read_exactly(int socket, std::size_t size)
{
    std::string bytes(size, '\0');
    if (size > 0 && recv(socket, bytes.data(), size, MSG_WAITALL) != static_cast<ssize_t>(size))
        return std::nullopt;
    return bytes;
}

} // namespace

std::string hex(std::string_view digits)
{
    std::string pairs(digits);
    std::erase(pairs, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < pairs.size(); at += 2)
        bytes += static_cast<char>(std::stoi(pairs.substr(at, 2), nullptr, 16));
    return bytes;
}

std::string u8(std::uint32_t number)
{
    return {static_cast<char>(number)};
}

std::string u16(std::uint32_t number)
{
    return u8(number >> 8) + u8(number);
}

std::string u32(std::uint32_t number)
{
    return u16(number >> 16) + u16(number);
}

std::string counted(std::string_view bytes)
{
    return u32(bytes.size()).append(bytes);
}

std::string packet(int message_id, std::string fields)
{
    for (char& byte : fields)
        byte ^= 0x5a;
    return counted(u16(message_id) + fields);
}

std::optional<std::string> read_frame(int socket)
{
    std::uint32_t length = 0;
    const auto header = read_exactly(socket, sizeof length);
    if (!header)
        return std::nullopt;
    std::memcpy(&length, header->data(), sizeof length);
    const auto message = read_exactly(socket, ntohl(length));
    return message ? std::optional(*header + *message) : std::nullopt;
}

std::string read_request(int socket)
{
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(socket, &byte, 1, 0) == 1;)
        request += byte;
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

void wait_for_close(int socket)
{
    while (read_exactly(socket, 1)) {
    }
}

void Inbox::add(std::string item)
{
    const std::scoped_lock lock(mutex_);
    items_.push_back(std::move(item));
}

std::vector<std::string> Inbox::items() const
{
    const std::scoped_lock lock(mutex_);
    return items_;
}

DeadPort::DeadPort(Kind kind) : socket_(socket(AF_INET, SOCK_STREAM, 0)), blocker_(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    engine::require(bind(socket_, generic, size) == 0 && getsockname(socket_, generic, &size) == 0);
    port_ = ntohs(address.sin_port);
    // One connection that is never accepted fills the backlog, after which the system ignores callers.
    if (kind == silent)
        engine::require(listen(socket_, 0) == 0 && connect(blocker_, generic, size) == 0);
}

DeadPort::~DeadPort()
{
    close(blocker_);
    close(socket_);
}

} // namespace peer
