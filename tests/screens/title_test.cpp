/*
 * Follows the way from the splash to the title, and from there out of the game or into the map.
 * Checks are placed just before and just after a change, which pins down when one window gives way
 * to the next. Without a bridge the back key opens the exit dialog; with one, the platform is
 * asked first and its answer decides whether that dialog appears.
 */
#include "screens/title/splash.h"
#include "support/journey_test.h"
#include "ui/window/game_ui_manager.h"

using namespace bw;

namespace {

using Title = JourneyTest;

TEST_F(Title, FollowsABlankSplashAfterATenthOfASecond)
{
    // Six frames make the tenth of a second, so the splash must still stand after five.
    start().step(5);
    EXPECT_EQ(game->windows(), Windows{"loading"});
    EXPECT_FALSE(has("loading", "logo1_img") || has("loading", "logo2_img"));
    game->step(1);
    EXPECT_EQ(game->windows(), Windows{"load"});
    EXPECT_EQ(text("load", "start_label"), "start");
}

TEST_F(Title, TheSlowSplashFadesThroughItsLogos)
{
    options.start.show_splash = false;
    for (const auto& [logos, seconds] : {std::pair(Loading::Logos::one, 2.5), std::pair(Loading::Logos::two, 6.5)}) {
        start();
        // Replaces the registered splash with one that has logos. The lambda keeps its own copy of
        // the value, as it stays in the registry after this turn of the loop.
        GameUIManager::window_registry()["loading"] = [logos = logos] { return std::make_unique<Loading>(logos); };
        // Its own show would take the quick way on.
        GameUIManager::create_window("loading")->Dlgbase::show();
        GameUIManager::find_window<Loading>("loading")->fadeOut();
        // Looks 0.1 seconds before and after the expected end, so at 2.4 and 2.6 seconds for one
        // logo.
        game->wait(seconds - 0.1);
        ASSERT_EQ(game->windows(), Windows{"loading"});
        EXPECT_FALSE(has("loading", "logo1_img"));
        game->wait(0.2);
        EXPECT_EQ(game->windows(), Windows{"load"});
    }
}

TEST_F(Title, TheBackKeyAsksBeforeQuitting)
{
    reach_map();
    press_back(curtain_seconds);
    ASSERT_EQ(game->windows(), Windows{"load"});

    press_back();
    tap("exit", "close_btn");
    EXPECT_EQ(game->windows(), Windows{"load"});
    EXPECT_FALSE(engine::runtime().quit_requested());

    press_back();
    tap("exit", "ok_btn");
    EXPECT_TRUE(engine::runtime().quit_requested());
}

TEST_F(Title, AStartHeldWhileTheGameAsksToQuitLeavesTheQuestionStanding)
{
    start();
    UtilData::set_awradDaily_open(1, true);
    wait_for("load");
    const engine::Vec2 start_button = game->widget("load", "getItem").box.centre();
    game->touch(engine::TouchPhase::began, start_button);
    press_back();
    ASSERT_TRUE(showing("exit"));
    // The finger lifts over the start button while the exit dialog stands. That must not start the
    // game, and the button must work again once the dialog is closed.
    game->touch(engine::TouchPhase::ended, start_button);
    game->wait(curtain_seconds);
    EXPECT_EQ(game->windows(), (Windows{"exit", "load"}));

    tap("exit", "close_btn");
    leave_title();
    EXPECT_EQ(game->windows(), just_the_map);
}

TEST_F(Title, APhoneDecidesWhetherTheGameAsks)
{
    options.bridge = true;
    start();
    wait_for("load");

    press_back();
    // After "0" the game shows no dialog; "3" tells it to ask by itself.
    EXPECT_EQ(game->pay("0"), "exit");
    EXPECT_FALSE(showing("exit"));

    press_back();
    game->pay("3");
    wait_for("exit");
    tap("exit", "close_btn");

    press_back();
    leave_title();
    game->pay("3");
    EXPECT_FALSE(showing("exit")) << "the answer came after the title screen had gone";
}

} // namespace
