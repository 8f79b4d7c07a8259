// A WebSocket client for text messages. It moves on with the run's steps, and calls its handlers from them.
#pragma once

#include "engine/core/scheduler.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class WebSocket {
public:
    using Handler = std::function<void(const std::string&)>;

    // A connection ends with one call of `on_close` or of `on_error`, and is not made again.
    struct Handlers {
        Handler on_open;    // given the URL
        Handler on_message; // given the text
        Handler on_close;   // given the peer's close code and reason
        Handler on_error;   // given what went wrong
    };

    // The URL is ws://host[:port][/path].
    WebSocket(const std::string& url, Handlers handlers);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    bool is_open() const;
    // Does nothing unless it is open.
    void send(std::string text);

private:
    class Connection;

    std::shared_ptr<Connection> connection_;
    Schedule polling_;
};

} // namespace engine
