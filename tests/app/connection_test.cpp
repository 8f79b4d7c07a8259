#include "app/startup/connection.h"
#include "app/startup/game_state_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <sys/socket.h>

namespace bw {
namespace {

using Connection = GameTest;

TEST_F(Connection, ASuccessSendsTheLoginAndKeepsItsKeyOutOfTheLog)
{
    const std::string key = "a-secret-login-key";
    const LoopbackServer server([&](int socket) {
        std::string received;
        for (char byte = 0; !received.ends_with(key) && recv(socket, &byte, 1, 0) == 1;)
            received += byte;
    });
    start();
    LoginManager::getServerData() = {.user_id = 77, .login_key = key};
    TcpClientMgr::init("127.0.0.1", server.port());
    TcpClientMgr::ConnSuccess_Event().Reg(nullptr, &GameStateManager::ConnSuccess);
    TcpClientMgr::ConnClose_Event().Reg(nullptr, &GameStateManager::ConnClose);

    // The server hangs up only when it has the key.
    EXPECT_TRUE(step_until([&] { return log.contains("ConnClose_Test."); })) << log.text();
    EXPECT_FALSE(log.contains(key));
    quit();
}

} // namespace
} // namespace bw
