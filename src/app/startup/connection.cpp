#include "app/startup/connection.h"

#include "app/startup/game_state_manager.h"
#include "engine/core/run_state.h"
#include "shell/log.h"

namespace bw {
namespace {

struct State {
    LoginRecord server_data;
};

} // namespace

LoginRecord& LoginManager::getServerData()
{
    return engine::run_state<State>().server_data;
}

void GameStateManager::ConnSuccess(const std::string& /*event*/)
{
    NetManager::conetstar([] { RPC_Module_Auth::Login(LoginManager::getServerData()); });
}

void GameStateManager::ConnFailure(const std::string& /*event*/)
{
    print("ConnFailure_Test.");
}

void GameStateManager::ConnClose(const std::string& /*event*/)
{
    print("ConnClose_Test.");
}

} // namespace bw
