/*
 * Runs a TCP server on the loopback address with one thread that accepts and serves in turn, and
 * builds on it a file server that sends ready-made responses. Tests fill the response table from
 * their own thread while the server's thread reads it, so a mutex guards it.
 */
#include "support/loopback_server.h"

#include "engine/core/fault.h"
#include "engine/core/runtime.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

LoopbackServer::LoopbackServer(Serve serve) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, which lets the system choose; getsockname then writes the
    // chosen port back into it.
    engine::require(bind(listener_, generic, size) == 0 && listen(listener_, SOMAXCONN) == 0 &&
                        getsockname(listener_, generic, &size) == 0,
                    "cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serve = std::move(serve)] { accept_all(serve); });
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        // Shutting both sockets down wakes a thread blocked in accept or in reading from its peer,
        // so that the join can end. The listener is closed only after that, when the thread no
        // longer uses its number.
        shutdown(listener_, SHUT_RDWR);
        shutdown(peer_, SHUT_RDWR);
    }
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url(std::string_view scheme) const
{
    return fmt::format("{}://127.0.0.1:{}", scheme, port_);
}

void LoopbackServer::accept_all(const Serve& serve)
{
    // Closing is the loop's last clause, so `continue` closes the peer too.
    for (int peer = 0; (peer = accept(listener_, nullptr, nullptr)) >= 0; close(peer)) {
        // Under the lock, either this thread sees `closing_` or the destructor sees `peer_` and
        // shuts it down. Serving happens unlocked, or the destructor could not interrupt it.
        std::unique_lock lock(mutex_);
        if (closing_)
            continue;
        peer_ = peer;
        lock.unlock();
        serve(peer);
        lock.lock();
        peer_ = -1;
    }
}

void send_all(int socket, std::string_view bytes)
{
    // One send may take only part of the bytes. MSG_NOSIGNAL makes a vanished peer an error that
    // ends the loop, not a signal that ends the process.
    for (ssize_t sent = 0; !bytes.empty() && (sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)) > 0;)
        bytes.remove_prefix(sent);
}

// `server_` is the last member, so its thread starts after the table exists and is joined before
// the table goes.
FileServer::FileServer() : server_([this](int socket) { answer(socket); }) {}

void FileServer::put(const std::string& path, std::string_view content)
{
    put_response(path, fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", content.size(), content));
}

void FileServer::put_response(const std::string& path, std::string response)
{
    const std::scoped_lock lock(mutex_);
    responses_[path] = std::move(response);
}

void FileServer::answer(int socket)
{
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(socket, &byte, 1, 0) == 1;)
        request += byte;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    std::unique_lock lock(mutex_);
    // Copied under the lock, so that a slow client does not hold up `put_response`.
    const std::string response = responses_.contains(path) ? responses_[path] : "HTTP/1.0 404 Not Found\r\n\r\n";
    lock.unlock();
    send_all(socket, response);
}

bool step_until(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The limit is in real time because the servers answer in real time, whatever the run's clock
    // says.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::runtime().step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
