// The server's side of the wire, written without the client's code so that the two cannot share a mistake.
#pragma once

#include "support/loopback_server.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace peer {

// The bytes that pairs of hexadecimal digits stand for. Blanks are skipped.
std::string hex(std::string_view digits);

std::string u8(std::uint32_t number);
std::string u16(std::uint32_t number);
std::string u32(std::uint32_t number);
// Its length and its bytes: a string field, and equally a frame.
std::string counted(std::string_view bytes);
// A whole packet of the entity-socket protocol.
std::string packet(int message_id, std::string fields = {});

// The next frame with its length, or nothing once the client has gone.
std::optional<std::string> read_frame(int socket);
// The path and query of an HTTP request.
std::string read_request(int socket);
void wait_for_close(int socket);

// What a server's thread has seen, for the test's thread to read.
class Inbox {
public:
    void add(std::string item);
    std::vector<std::string> items() const;
    std::size_t size() const { return items().size(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> items_;
};

// A port that no server answers on.
class DeadPort {
public:
    enum Kind { refusing, silent };

    explicit DeadPort(Kind kind);
    ~DeadPort();
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;

    int port() const { return port_; }

private:
    int socket_;
    int blocker_;
    int port_ = 0;
};

} // namespace peer
