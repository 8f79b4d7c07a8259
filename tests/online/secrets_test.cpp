/*
 * Sends marked names, passwords and keys through the HTTP, entity-socket and RPC clients and then
 * searches the log for the mark. Loopback servers confirm that the secrets really travelled, and
 * return them in sound, damaged and unexpected replies. All clients write to one log, which is
 * searched once at the end, so each part first waits for the log line that shows its replies were
 * handled.
 */
#include "online/entity_socket/socket_mgr.h"
#include "online/entity_socket/socket_mgr2.h"
#include "online/http/client_data.h"
#include "online/http/client_mgr.h"
#include "online/online_test.h"
#include "online/rpc/call_modules.h"
#include "online/rpc/rpctest.h"
#include "shell/settings.h"

namespace bw {
namespace {

using namespace peer;

using Secrets = OnlineTest;

// Every client logs in, and also meets the broken replies whose error messages would be tempted to quote them.
TEST_F(Secrets, NoPasswordOrKeyReachesTheLog)
{
    Inbox wire;
    const LoopbackServer accounts([&](int socket) {
        wire.add(read_request(socket));
        const char* const responses[] = {"HTTP/1.0 200 OK\r\n\r\n{\"stime\": 1, \"login_key\": \"SECRET\"}",
                                         "HTTP/1.0 200 OK\r\n\r\n{\"login_key\": \"SECRET",
                                         "HTTP/1.0 500 SECRET\r\n\r\nSECRET", "SECRET"};
        // The number of requests so far picks the reply: requests 1 and 5 get the first, 4 and 8
        // the last. Login and registration thus each meet a sound reply, a JSON text cut short, an
        // error status and bytes that are no HTTP.
        send_all(socket, responses[(wire.size() - 1) % std::size(responses)]);
    });
    settings().account_host = accounts.url("http");
    for (int round = 1; round <= 8; ++round) {
        if (round <= 4)
            ClientMgr::login("SECRET-name", "SECRET-password", login_callback_by_http);
        else
            ClientMgr::reg("SECRET-name", "SECRET-password", reg_callback_by_http);
        // Finishing one round before the next keeps requests and replies in step.
        ASSERT_TRUE(step_until([&] { return log.count("_callback_by_http") == round; }));
    }
    EXPECT_THAT(wire.items(), testing::Each(testing::HasSubstr("SECRET-password")));

    const LoopbackServer base([](int socket) {
        // Answers only if the exact key arrived. Message 77 is one that the client does not
        // expect, and it carries the key to tempt the log.
        if (read_frame(socket) == packet(32, counted("SECRET-key")))
            send_all(socket, packet(3, u16(1) + u32(1) + u32(1)) + packet(77, counted("SECRET-key")));
        wait_for_close(socket);
    });
    const LoopbackServer login([&](int socket) {
        // Hands the client on to the other server, with its port and the key it must present
        // there.
        if (read_frame(socket) == packet(31, counted("ann") + counted("SECRET-password")))
            send_all(socket, packet(1, u8(0)) + packet(2, counted("") + u16(base.port()) + counted("SECRET-key")));
    });
    const auto log_in = [&](SocketClient& client, auto call) {
        client.init();
        client.setHostPort("127.0.0.1", login.port());
        client.setAccountPasswd("ann", "SECRET-password");
        // Both clients log the same line, so the second must wait for a new one and not be content
        // with the first one's.
        const int before = log.count("unexpected message 77");
        EXPECT_TRUE(call());
        EXPECT_TRUE(step_until([&] {
            client.updateTick();
            return log.count("unexpected message 77") > before;
        }));
        client.finit();
    };
    log_in(g_socket_mgr(), [] { return g_socket_mgr().rpc_call("rank_req", {1}); });
    log_in(g_socket_mgr2(), [] { return g_socket_mgr2().rpc_call_loginBlocking("rank_req", {1}); });

    const LoopbackServer calls([&](int socket) {
        wire.add(read_frame(socket).value_or(""));
        // Ends with the body's tag and a length of 8. The first two bodies have 8 bytes, one a
        // JSON string and one broken JSON; the third has 6, so its packet cannot be parsed and is
        // dropped.
        const std::string login_reply = hex("0a08 0802 1001 1802 2001 1a08");
        send_all(socket, counted(login_reply + "\"SECRET\"") + counted(login_reply + "{\"SECRET") +
                             counted(login_reply + "SECRET"));
        wait_for_close(socket);
    });
    rpctest::run({.test_host = "127.0.0.1", .test_port = calls.port(), .test_key = "SECRET-key"});
    RPC_Module_Auth::ReLogin("SECRET-key");
    ASSERT_TRUE(step_until([&] { return log.contains("a packet was dropped"); }));
    EXPECT_THAT(wire.items().back(), testing::HasSubstr("SECRET-key"));

    // On failure the whole log is printed, to show which message gave the secret away.
    EXPECT_FALSE(log.contains("SECRET")) << log.text();
}

} // namespace
} // namespace bw
