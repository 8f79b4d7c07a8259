#include "app/startup/game_state_manager.h"
#include "app/startup/resource_manager.h"
#include "support/game_test.h"

namespace bw {
namespace {

using GameTick = GameTest;

TEST_F(GameTick, CountsSecondsAndCollectsOnlyOnceStarted)
{
    start().wait(2);
    ResourceManager::set_resource_dirty();
    EXPECT_EQ(GameStateManager::get_total_milliseconds(), 0);

    GameStateManager::start_game_tick();
    GameStateManager::start_game_tick();
    game->wait(3.5);
    EXPECT_EQ(GameStateManager::get_total_seconds(), 3);
    EXPECT_NEAR(GameStateManager::get_total_milliseconds(), 3500, 1e-6);
    EXPECT_EQ(log.count("引擎检查资源回收"), 1);
}

TEST_F(GameTick, TheWatchdogTripsOnThe71stSecondWithoutAResetAndEndsTheTick)
{
    start();
    GameStateManager::start_game_tick();
    game->wait(30);
    GameStateManager::reset_connect_check_count();
    game->wait(70);
    EXPECT_FALSE(log.contains("connect fail!"));
    game->wait(1);
    EXPECT_TRUE(log.contains("连接已经断开！！！！\nmessage box: connect fail!: connect fail!"));

    GameStateManager::start_game_tick();
    game->wait(5);
    EXPECT_EQ(GameStateManager::get_total_seconds(), 101);
}

} // namespace
} // namespace bw
