// The developer console, against a real WebSocket server.
#include "app/console/app_messages.h"
#include "engine/core/fault.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>

#include <atomic>

namespace bw {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends its commands, then listens until a message ends in "done" and closes.
class DeveloperDesk {
public:
    explicit DeveloperDesk(std::vector<std::string> commands)
        : commands_(std::move(commands)), server_([this](int socket) { serve(socket); })
    {
    }

    std::string url() const { return server_.url("ws") + "/desk?name=test"; }
    bool was_called() const { return called_; }

    const std::vector<std::string>& heard_in_the_end()
    {
        engine::require(step_until([&] { return finished_.load(); }), "the conversation did not end");
        return heard_;
    }

private:
    void serve(int socket)
    {
        called_ = true;
        asio::io_context io;
        beast::websocket::stream<asio::ip::tcp::socket, false> stream(io, asio::ip::tcp::v4(), dup(socket));
        beast::error_code error;
        stream.accept(error);
        for (const std::string& command : commands_)
            stream.write(asio::buffer(command), error);
        while (!error && (heard_.empty() || !heard_.back().ends_with("] done"))) {
            auto buffer = asio::dynamic_buffer(heard_.emplace_back());
            stream.read(buffer, error);
        }
        stream.close(beast::websocket::close_code::normal, error);
        finished_ = true;
    }

    std::vector<std::string> commands_;
    std::vector<std::string> heard_;
    std::atomic<bool> called_ = false;
    std::atomic<bool> finished_ = false;
    LoopbackServer server_;
};

class Console : public GameTest {
protected:
    void start_developing(const std::string& endpoint)
    {
        options.start = {.show_splash = false, .developer_mode = true, .console_endpoint = endpoint};
        start();
    }
};

TEST_F(Console, WithoutDeveloperModeNothingConnectsOrRuns)
{
    const DeveloperDesk desk({"print('ran')"});
    options.start.console_endpoint = desk.url();
    start();
    AppMessages::OnRemoteDebugger("print('ran')");
    int steps = 0;
    EXPECT_TRUE(step_until([&] { return ++steps == 100; }));
    EXPECT_FALSE(desk.was_called());
    EXPECT_FALSE(log.contains("'ran'"));
    EXPECT_FALSE(log.contains("ClientWebSocket"));
}

TEST_F(Console, MirrorsNumberedLinesAndRunsWhatItReceives)
{
    DeveloperDesk desk({"x = 20 print(1, nil, 3)", "logf('%d%%', x + 1) print('done')"});
    start_developing(desk.url());
    EXPECT_THAT(desk.heard_in_the_end(),
                ElementsAre("[1] comd: x = 20 print(1, nil, 3)", "[2] 1", "[3] comd: logf('%d%%', x + 1) print('done')",
                            "[4] 21%", "[5] done"));
    EXPECT_THAT(log.text(), HasSubstr("ClientWebSocket:on_open\t" + desk.url() + "\n[1]\tcomd:\tx = 20"));
    EXPECT_THAT(log.text(), HasSubstr("[2]\t1\tnil\t3\n"));

    EXPECT_TRUE(step_until([&] { return log.contains("[6]\tClientWebSocket:on_close\t1000"); }));
    engine::write_log("afterwards");
    EXPECT_TRUE(log.contains("[7]\tafterwards"));
}

TEST_F(Console, AFailingTextIsReportedAndTheNextOneRuns)
{
    DeveloperDesk desk({"this is no Lua", "error('on ' .. 'purpose')", "print('done')"});
    start_developing(desk.url());
    const auto& heard = desk.heard_in_the_end();
    EXPECT_THAT(heard, testing::Contains(HasSubstr("console:1: syntax error")));
    EXPECT_THAT(heard, testing::Contains(HasSubstr("console:1: on purpose")));
    EXPECT_EQ(game->faults(), 2);
    game.reset();
}

TEST_F(Console, AnEndpointThatCannotBeReachedIsOnlyLogged)
{
    const LoopbackServer no_web_socket([](int socket) { send_all(socket, "HTTP/1.1 404 Not Found\r\n\r\n"); });
    for (const std::string& endpoint : {no_web_socket.url("ws"), std::string("ws://127.0.0.1:1/"), std::string("?")}) {
        log.clear();
        start_developing(endpoint);
        EXPECT_TRUE(step_until([&] { return log.contains("ClientWebSocket:on_error\t"); })) << endpoint;
        game->step(10);
        EXPECT_EQ(log.count("ClientWebSocket:"), 1);
    }
}

TEST_F(Console, TheRemoteDebuggerRunsTextInDeveloperMode)
{
    start_developing("");
    AppMessages::OnRemoteDebugger("print(6 * 7)");
    EXPECT_TRUE(log.contains(">\tprint(6 * 7)\n42\n"));
    EXPECT_THROW(AppMessages::OnRemoteDebugger("@hello"), engine::Fault);
}

} // namespace
} // namespace bw
