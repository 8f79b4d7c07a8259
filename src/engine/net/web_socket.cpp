#include "engine/net/web_socket.h"

#include "engine/core/fault.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <curl/urlapi.h>
#include <fmt/core.h>

#include <deque>
#include <optional>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Error = beast::error_code;

struct Address {
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> parse_address(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which, const char* otherwise = "") {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        std::string value = text ? text : otherwise;
        curl_free(text);
        return value;
    };
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        part(CURLUPART_SCHEME) != "ws")
        return std::nullopt;
    const std::string query = part(CURLUPART_QUERY);
    return Address{part(CURLUPART_HOST), part(CURLUPART_PORT, "80"),
                   part(CURLUPART_PATH, "/") + (query.empty() ? "" : "?" + query)};
}

// An IPv6 address stands in brackets in a URL.
std::string without_brackets(const std::string& host)
{
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

} // namespace

class WebSocket::Connection {
public:
    Connection(std::string url, Handlers handlers) : url_(std::move(url)), handlers_(std::move(handlers))
    {
        asio::post(io_, [this] { resolve(); });
    }

    void poll() { io_.poll(); }
    bool is_open() const { return phase_ == Phase::open; }

    void abandon()
    {
        phase_ = Phase::ended;
        io_.stop();
    }

    void send(std::string text)
    {
        if (!is_open())
            return;
        outbox_.push_back(std::move(text));
        if (outbox_.size() == 1)
            write();
    }

private:
    enum class Phase { connecting, open, ended };

    // The completion handler that ends the connection on an error, and otherwise goes on.
    template <class Next>
    auto then(Next next)
    {
        return [this, next](Error error, auto&&... results) -> void {
            if (error == beast::websocket::error::closed)
                end(handlers_.on_close, fmt::format("{} {}", stream_.reason().code, stream_.reason().reason.c_str()));
            else if (error == asio::error::operation_aborted)
                return; // The peer closed during a write, and the read will say so.
            else if (error)
                end(handlers_.on_error, error.message());
            else
                next(results...);
        };
    }

    void resolve()
    {
        const auto address = parse_address(url_);
        if (!address)
            return end(handlers_.on_error, "not a ws:// URL: " + url_);
        address_ = *address;
        resolver_.async_resolve(without_brackets(address_.host), address_.port,
                                then([this](const tcp::resolver::results_type& found) { connect(found); }));
    }

    void connect(const tcp::resolver::results_type& endpoints)
    {
        asio::async_connect(stream_.next_layer(), endpoints, then([this](const tcp::endpoint&) { shake_hands(); }));
    }

    void shake_hands()
    {
        stream_.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream_.async_handshake(address_.host + ':' + address_.port, address_.target, then([this] {
                                    phase_ = Phase::open;
                                    read();
                                    tell(handlers_.on_open, url_);
                                }));
    }

    void read()
    {
        stream_.async_read(inbox_, then([this](std::size_t) {
                               const std::string text = beast::buffers_to_string(inbox_.data());
                               inbox_.clear();
                               tell(handlers_.on_message, text);
                               read();
                           }));
    }

    void write()
    {
        stream_.async_write(asio::buffer(outbox_.front()), then([this](std::size_t) {
                                outbox_.pop_front();
                                if (!outbox_.empty())
                                    write();
                            }));
    }

    void end(const Handler& handler, const std::string& event)
    {
        abandon();
        Error ignored;
        stream_.next_layer().close(ignored);
        tell(handler, event);
    }

    static void tell(const Handler& handler, const std::string& event)
    {
        if (handler)
            guarded([&] { handler(event); });
    }

    std::string url_;
    Handlers handlers_;
    Address address_;
    Phase phase_ = Phase::connecting;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    asio::io_context io_;
    tcp::resolver resolver_{io_};
    // Without compression, which is slow to compile and of no use on a local link.
    beast::websocket::stream<tcp::socket, false> stream_{io_};
};

// The schedule holds the connection too, so a handler may destroy the socket.
WebSocket::WebSocket(const std::string& url, Handlers handlers)
    : connection_(std::make_shared<Connection>(url, std::move(handlers))),
      polling_(scheduler().every(0, [connection = connection_](double) { connection->poll(); }))
{
}

WebSocket::~WebSocket()
{
    connection_->abandon();
}

bool WebSocket::is_open() const
{
    return connection_->is_open();
}

void WebSocket::send(std::string text)
{
    connection_->send(std::move(text));
}

} // namespace engine
