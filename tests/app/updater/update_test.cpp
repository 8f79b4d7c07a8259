// The update screen with the game's updater behind it, against a real HTTP server.
#include "app/startup/game_state_manager.h"
#include "app/updater/game_updater.h"
#include "app/updater/update_ui.h"
#include "engine/storage/files.h"
#include "shell/settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/zip_archive.h"
#include "ui/widget_names.h"

namespace bw {
namespace {

class Update : public GameTest {
protected:
    Update()
    {
        options.start.show_splash = false;
        start();
        settings().update_host = server.url();
        updateUI::show();
    }

    static Node& root() { return *GameStateManager::get_game_root(); }
    static std::string label() { return root().get<Label>("Label_loading")->text(); }
    static float bar() { return root().get<LoadingBar>("Loading")->percent(); }
    void tap(std::string_view button) { game->tap(root().get(button)->box_on_screen().centre()); }

    void tap_ok_and_wait()
    {
        updateUI::setok_fun([] { asset_updater().update(); });
        tap("Button_ok");
        ASSERT_TRUE(step_until([] { return !asset_updater().busy(); }));
    }

    void publish(const std::string& archive, const std::string& sha256)
    {
        server.put("/game/testgame/version/", "1.1 " + sha256);
        server.put("/game/testgame/package.zip", archive);
    }

    FileServer server;
    const std::string archive = zip_archive({{"sounds/hit.mp3", "a newer sound"}});
};

TEST_F(Update, TheScreenShowsProgressUntilItIsDestroyed)
{
    EXPECT_EQ(label(), "0%");
    EXPECT_EQ(bar(), 0);
    updateUI::Updata(37);
    EXPECT_EQ(label(), "37%");
    EXPECT_EQ(bar(), 37);
    tap("Button_ok");
    EXPECT_TRUE(log.contains("eventType:2"));

    updateUI::setok_fun(updateUI::distroy);
    tap("Button_ok");
    updateUI::Updata(38);
    game->step(1, true);
    EXPECT_EQ(root().find("Loading"), nullptr);
}

TEST_F(Update, NoGoesThroughLoadingWithoutBuildingTheGameTwice)
{
    const auto layers = root().children();
    GameStateManager::set_state("choose");
    tap("Button_no");
    EXPECT_EQ(GameStateManager::get_state(), "scene");
    EXPECT_EQ(root().children(), layers);
}

TEST_F(Update, ADownloadedFileWinsOverThePackagedOne)
{
    publish(archive, engine::sha256_of(archive));
    tap_ok_and_wait();
    EXPECT_TRUE(log.contains("downloading 100%\ndownloading ok"));
    EXPECT_EQ(label(), "100%");
    EXPECT_EQ(engine::files().read("sounds/hit.mp3"), "a newer sound");

    tap_ok_and_wait();
    EXPECT_TRUE(log.contains("no new version"));
}

TEST_F(Update, AFailureIsNeverShownAsSuccess)
{
    tap_ok_and_wait();
    publish(archive, engine::sha256_of("another archive"));
    tap_ok_and_wait();
    EXPECT_EQ(log.count("network error"), 1);
    EXPECT_FALSE(log.contains("downloading ok"));
    EXPECT_LT(bar(), 100);
    EXPECT_TRUE(std::filesystem::is_empty(createDownloadDir()));
}

} // namespace
} // namespace bw
