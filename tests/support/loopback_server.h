// Small servers on 127.0.0.1, on ports chosen by the system, and a way to step a run while they answer.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Serves one connection after another on a thread of its own.
class LoopbackServer {
public:
    // Given the connected socket, which is closed when it returns and shut down when the server is destroyed.
    using Serve = std::function<void(int socket)>;

    explicit LoopbackServer(Serve serve);
    ~LoopbackServer();

    int port() const { return port_; }
    // As "http://127.0.0.1:40123".
    std::string url(std::string_view scheme) const;

private:
    void accept_all(const Serve& serve);

    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    int peer_ = -1;
    bool closing_ = false;
    std::thread thread_;
};

void send_all(int socket, std::string_view bytes);

// Answers GET requests from a table, and with 404 for what is not in it.
class FileServer {
public:
    FileServer();

    std::string url() const { return server_.url("http"); }
    void put(const std::string& path, std::string_view content);
    // The whole response, so that it can be a broken one.
    void put_response(const std::string& path, std::string response);

private:
    void answer(int socket);

    std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    LoopbackServer server_;
};

// Steps the current run until the condition holds. False if it has not after half a minute of real time.
[[nodiscard]] bool step_until(const std::function<bool()>& condition);
