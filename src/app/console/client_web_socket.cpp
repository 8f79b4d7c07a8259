#include "app/console/client_web_socket.h"

#include "app/console/script.h"
#include "app/startup/personality.h"
#include "engine/core/run_state.h"
#include "engine/net/web_socket.h"
#include "shell/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {
namespace {

class Console {
public:
    ~Console()
    {
        if (mirroring())
            engine::runtime().set_log_sink(_print);
    }

    bool mirroring() const { return _print != nullptr; }

    // A log line has tabs between its values, where a message has blanks.
    void start_mirroring()
    {
        _print = engine::runtime().log_sink();
        engine::runtime().set_log_sink([this](std::string_view line) {
            std::string message = fmt::format(" {}", line);
            std::ranges::replace(message, '\t', ' ');
            mirror(line, message);
        });
    }

    void mirror(std::string_view line, std::string_view message_after_tag)
    {
        ++_pnum;
        _print(fmt::format("[{}]\t{}", _pnum, line));
        socket->send(fmt::format("[{}]{}", _pnum, message_after_tag));
    }

    std::optional<engine::WebSocket> socket;

private:
    int _pnum = 0;
    engine::LogSink _print;
};

Console& console()
{
    return engine::run_state<Console>();
}

} // namespace

void ClientWebSocket::init()
{
    const StartOptions& options = Personality::options();
    if (!options.developer_mode || console().socket)
        return;
    const auto open_and_mirror = [](const std::string& event) {
        on_open(event);
        console().start_mirroring();
    };
    console().socket.emplace(options.console_endpoint,
                             engine::WebSocket::Handlers{open_and_mirror, on_message, on_close, on_error});
}

void ClientWebSocket::on_open(const std::string& event)
{
    print("ClientWebSocket:on_open", event);
}

void ClientWebSocket::on_message(const std::string& text)
{
    if (!Personality::options().developer_mode)
        return;
    print("comd:", text);
    Script::run(text);
}

void ClientWebSocket::on_close(const std::string& event)
{
    print("ClientWebSocket:on_close", event);
}

void ClientWebSocket::on_error(const std::string& event)
{
    print("ClientWebSocket:on_error", event);
}

void ClientWebSocket::print_values(const std::vector<std::optional<std::string>>& values)
{
    std::vector<std::string> shown;
    std::string sent;
    bool none_missing = true;
    for (const auto& value : values) {
        shown.push_back(value.value_or("nil"));
        none_missing = none_missing && value;
        if (none_missing)
            sent += ' ' + *value;
    }
    const std::string line = fmt::format("{}", fmt::join(shown, "\t"));
    if (console().mirroring())
        console().mirror(line, sent);
    else
        print(line);
}

} // namespace bw
