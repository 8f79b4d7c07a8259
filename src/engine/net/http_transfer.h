// One HTTP or HTTPS request. It moves on with the run's steps, so it never blocks and needs no thread.
#pragma once

#include "engine/core/scheduler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    // With a body it is a POST.
    std::optional<std::string> body;
    // Whole lines, as "Accept: text/plain".
    std::vector<std::string> headers;
    std::chrono::milliseconds connect_timeout = std::chrono::seconds(10);
    // How long the server may send nothing.
    std::chrono::seconds stall_timeout = std::chrono::seconds(30);
    std::size_t largest_reply = 4 << 20;
    // The trusted certificates, named by their hashes. Without it they are the system's.
    std::optional<std::string> certificate_folder;
};

struct HttpReply {
    // 0 when no whole reply came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    // Whether the request reached a server at all.
    bool connected = true;

    bool ok() const { return status >= 200 && status < 300; }
};

// Destroying it calls the request off, and is allowed inside `on_reply`.
class HttpTransfer {
public:
    using OnReply = std::function<void(HttpReply)>;

    // `on_reply` is called once, from a later step.
    HttpTransfer(HttpRequest request, OnReply on_reply);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // How much of the reply has come, from 0 to 1. It is 0 while the length is unknown.
    double progress() const;

private:
    struct Connection;

    void poll();

    std::unique_ptr<Connection> connection_;
    OnReply on_reply_;
    Schedule polling_;
};

} // namespace engine
