#include "app/startup/game_state_manager.h"
#include "app/startup/resource_manager.h"
#include "engine/core/fault.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "shell/platform.h"
#include "shell/timer.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bw {
namespace {

using Startup = GameTest;

TEST_F(Startup, EndsInTheSceneStateAndRefusesUnknownStates)
{
    start();
    EXPECT_EQ(Platform_Id::tag(), Platform_ZRKA::googleplay);
    EXPECT_EQ(Platform_Info(Platform_Id::tag()).vip_index, 2);
    EXPECT_FALSE(GameStateManager::set_state("nowhere"));
    EXPECT_TRUE(log.contains("GameStateManager has not this state:\tnowhere"));
    EXPECT_EQ(GameStateManager::get_state(), "scene");
}

TEST_F(Startup, ADownloadedFileWinsOverThePackagedOne)
{
    start();
    std::ofstream(createDownloadDir() / "icon.png") << "downloaded";
    EXPECT_EQ(engine::files().read("icon.png"), "downloaded");
}

TEST_F(Startup, LeavesNothingOfOneRunToTheNext)
{
    start();
    const std::weak_ptr<Node> first_root = GameStateManager::get_game_root();
    const std::size_t timers = timer::running().size();
    game->wait(1);
    start();
    EXPECT_TRUE(first_root.expired());
    EXPECT_EQ(timer::running().size(), timers);
}

TEST_F(Startup, TexturesAreCollectedOnlyWhenMarkedDirty)
{
    start();
    engine::textures().load("icon.png");
    ResourceManager::garbage_collection();
    EXPECT_TRUE(engine::textures().contains("icon.png"));
    ResourceManager::set_resource_dirty();
    ResourceManager::garbage_collection();
    ResourceManager::garbage_collection();
    EXPECT_FALSE(engine::textures().contains("icon.png"));
    EXPECT_EQ(log.count("引擎检查资源回收"), 1);
}

TEST_F(Startup, AnErrorInACallbackIsReportedWithItsStackAndTheGameGoesOn)
{
    Driver driver(options);
    timer faulty;
    faulty.start(0, [](double) { engine::require(false, "broken"); });
    driver.step(2);
    EXPECT_EQ(driver.faults(), 2);
    EXPECT_THAT(log.text(),
                testing::ContainsRegex("-{40}\nSCRIPT ERROR: broken\n\nstack traceback:.*startup_test.*-{40}"));
}

} // namespace
} // namespace bw
