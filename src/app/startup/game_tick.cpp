// The part of GameStateManager that counts seconds and watches the connection.
#include "app/console/app_messages.h"
#include "app/startup/game_state_manager.h"
#include "app/startup/resource_manager.h"
#include "engine/core/run_state.h"
#include "shell/log.h"
#include "shell/timer.h"

namespace bw {
namespace {

constexpr double tick_seconds = 0.25;
constexpr int connection_limit = 70;

struct GameTick {
    std::optional<timer> gameticktimer;
    double elapsed_seconds = 0;
    int whole_seconds = 0;
    int connection_count = 0;
};

GameTick& tick()
{
    return engine::run_state<GameTick>();
}

} // namespace

void GameStateManager::start_game_tick()
{
    if (tick().gameticktimer)
        return;
    tick().gameticktimer.emplace().start(tick_seconds, [](double elapsed) {
        tick().elapsed_seconds += elapsed;
        ResourceManager::garbage_collection();
        if (tick().elapsed_seconds - tick().whole_seconds >= 1)
            second_tick();
    });
}

void GameStateManager::stop_game_tick()
{
    if (tick().gameticktimer)
        tick().gameticktimer->stop();
}

int GameStateManager::get_total_seconds()
{
    return tick().whole_seconds;
}

double GameStateManager::get_total_milliseconds()
{
    return tick().elapsed_seconds * 1000;
}

void GameStateManager::second_tick()
{
    ++tick().whole_seconds;
    connect_check();
}

void GameStateManager::connect_check()
{
    if (++tick().connection_count <= connection_limit)
        return;
    print("连接已经断开！！！！");
    AppMessages::close_connect_message();
    stop_game_tick();
}

void GameStateManager::reset_connect_check_count()
{
    tick().connection_count = 0;
}

} // namespace bw
