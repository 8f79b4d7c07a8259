// The developer console: mirrors the log to a WebSocket, and runs each text that comes back as Lua.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bw {

class ClientWebSocket {
public:
    // Does nothing unless the run is in developer mode. It connects once, and never again.
    static void init();

    static void on_open(const std::string& event);
    static void on_message(const std::string& text);
    static void on_close(const std::string& event);
    static void on_error(const std::string& event);

    // Lua's print. A missing value shows as "nil" in the log, and ends what is sent.
    static void print_values(const std::vector<std::optional<std::string>>& values);
};

} // namespace bw
