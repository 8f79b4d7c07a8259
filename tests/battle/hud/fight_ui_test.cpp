/*
 * Checks the panel that stands over a level: which widgets a mode shows, what its texts, bar and
 * clock say, and when its buttons work. Most tests start a level, change the state by play or
 * directly through BattleManager, let time pass for the panel's tick and then read the widgets.
 * Others follow the clock and the pause dialog to the loss of a level, which is noted in `opened`,
 * and on through a continue.
 */
#include "battle/hud/hud_test.h"
#include "ui/window/game_ui_manager.h"

#include <gmock/gmock.h>

using namespace bw;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Hud : public HudTest {
protected:
    std::vector<std::string> mode_widgets()
    {
        std::vector<std::string> names{"lastball_img", "clock_img", "addball_btn", "addtime_btn", "wave_btn", "star_1"};
        // Filters a fixed list, so the result keeps the order of the names above, and the
        // expectations have to be written in that order.
        std::erase_if(names, [this](const std::string& name) { return !has(name); });
        return names;
    }

    template <class Kind = Widget>
    std::shared_ptr<Kind> widget(const char* name)
    {
        // Looks the widget up in the window open at this moment. Entering a level again can
        // replace it, so the result should not be kept across that.
        return GameUIManager::find_window("fight")->get<Kind>(name);
    }
};

TEST_F(Hud, EachModeGetsItsOwnPanelAndExtraWhateverCameBefore)
{
    // Level 1 plays for shots like the plain level but has no button for more of them, as the last
    // case below shows.
    play_level(1);
    EXPECT_THAT(mode_widgets(), ElementsAre("lastball_img", "star_1"));
    play_level(plain_level, GameMode::sinking);
    EXPECT_THAT(mode_widgets(), ElementsAre("wave_btn", "star_1"));
    play_level(plain_level, GameMode::time);
    EXPECT_THAT(mode_widgets(), ElementsAre("clock_img", "addtime_btn", "star_1"));

    game->enter_endless();
    EXPECT_THAT(mode_widgets(), ElementsAre("wave_btn"));
    EXPECT_EQ(text("point_fnt"), "∞");
    EXPECT_EQ(text("target_fnt"), "");

    play_level(plain_level);
    EXPECT_THAT(mode_widgets(), ElementsAre("lastball_img", "addball_btn", "star_1"));
    EXPECT_EQ(text("point_fnt"), "50");
}

TEST_F(Hud, TickShowsScoreGoalAndShots)
{
    // The last goal is the full bar: 7500 of 15000 is 50 percent, 14999 is cut down to 99, and
    // 40000 stops at 100.
    level.scoreLevel = {1, 10000, 15000};
    play({"1 1 P 2 2 . . . ."}, {1});
    EXPECT_EQ(widget("star_1")->position().x, 90);
    EXPECT_EQ(widget("star_2")->position().x, 396);

    // Brings down the one pudding of the nine wanted and uses one of the 30 shots, which gives the
    // "1/9" and "29" below.
    shoot_at(1, 3);
    for (const auto& [score, percent] : {std::pair{7500, 50}, {14999, 99}, {40000, 100}}) {
        // Written straight into the state, so the panel finds it at its next tick, within the half
        // second below.
        BattleManager::score() = score;
        game->wait(0.5);
        EXPECT_EQ(text("score_fnt"), std::to_string(score));
        EXPECT_EQ(widget<LoadingBar>("target_bar")->percent(), percent);
    }
    EXPECT_EQ(text("target_fnt"), "1/9");
    EXPECT_EQ(text("lastball_fnt"), "29");
}

TEST_F(Hud, WarnsAtTenShotsAndWhenTheGridCrawls)
{
    // One more than the ten that bring the warning, so it must stay away until the first shot is
    // fired.
    level.ballQty = 11;
    play_level(plain_level);
    game->wait(1);
    EXPECT_FALSE(has("soon_img1"));
    ASSERT_TRUE(tap_field());
    game->wait(0.5);
    EXPECT_TRUE(has("soon_img1") && has("soon_img2"));

    play_level(plain_level, GameMode::sinking);
    // The time of the crawl is not fixed here. The test waits for the warning and then asks the
    // layer whether it is crawling.
    step_until([this] { return has("soon_img1"); });
    EXPECT_TRUE(scene().fallayer().crawling());
}

TEST_F(Hud, ClockStandsDuringAPauseAndEndsTheLevelOnce)
{
    // Three of twelve seconds are a quarter of the dial, so the needle stands at 90 degrees when 9
    // is shown.
    level.time = 12;
    play_level(plain_level, GameMode::time);
    game->wait(3);
    EXPECT_EQ(text("lasttime_fnt"), "9");
    EXPECT_EQ(widget("needle_img")->rotation(), 90);
    EXPECT_TRUE(has("soon_img1"));

    tap("pause_btn");
    // Longer than the time that is left, so a clock that ran on under the dialog would lose the
    // level here.
    game->wait(20);
    EXPECT_EQ(now().beginTime, 9);
    tap("contineItem", "pause");
    game->wait(9);
    EXPECT_THAT(opened["leave"], IsEmpty());
    // Well past the end, to show that the clock stops at 0 and that the loss is reported once.
    game->wait(5);
    EXPECT_EQ(text("lasttime_fnt"), "0");
    EXPECT_THAT(opened["leave"], ElementsAre(static_cast<int>(GameMode::time)));

    // The continue has to give new time and set the clock going again. A second later it reads 10.
    scene().relive();
    game->wait(1);
    EXPECT_EQ(text("lasttime_fnt"), "10");
}

TEST_F(Hud, ShotInFlightAtTheTimeOutMayStillWin)
{
    level.gamemode = GameMode::time;
    level.keyNum = 1;
    play({"1 1 1 1 P 1 1 1 1"}, {2});
    BattleManager::beginTime() = 1;
    // The clock goes down in half seconds, so the last tick is 30 steps away. Firing after 27
    // leaves three, and the time runs out with the shot still in the air.
    step_until([this] { return now().beginTime == 0.5; });
    game->step(27);
    fire_at(1, 5);
    game->step(3);
    ASSERT_EQ(now().beginTime, 0);
    game->wait(1);
    EXPECT_EQ(now().isWin, WinState::won);
}

TEST_F(Hud, ButtonsWaitForTheIntroAndNeverFireAShot)
{
    // With irons in stock this button would load one rather than open the shop, so both kinds of
    // button are tried during the intro.
    UtilData::set_tool_nums(BallType::iron, 2);
    play_level(plain_level);
    // play_level() has waited until the launcher is loaded. Entering once more without a wait puts
    // the taps below into the intro.
    game->enter(plain_level);
    for (const char* button : {"pause_btn", "bomb_btn", "iron_btn", "addball_btn", "change_btn"})
        tap(button);
    EXPECT_THAT(game->windows(), ElementsAre("fight"));

    wait_for_launcher();
    tap_and_wait("change_btn");
    EXPECT_EQ(now().current, BallFace::colour_2);
    tap_and_wait("iron_btn");
    // Loading a booster costs neither a shot nor stock. The stock goes from 2 to 1 when it is
    // fired.
    EXPECT_EQ(now().shootnum, level.ballQty);
    EXPECT_EQ(text("iron_btn/num_fnt"), "2");
    ASSERT_TRUE(tap_field());
    game->wait(0.5);
    EXPECT_EQ(text("iron_btn/num_fnt"), "1");
}

TEST_F(Hud, ALevelLostUnderThePauseDialogGoesOnOnlyAtItsResume)
{
    level.ballQty = 1;
    play_level(plain_level);
    ASSERT_TRUE(tap_field());
    // The last shot is still in flight when the dialog opens, so the level is lost under it.
    tap_and_wait("pause_btn");
    ASSERT_EQ(opened["leave"].size(), 1u);

    // As if that shot had settled below the dead line.
    scene().fallayer().set_position(dead_line_height - 50 - BattleManager::get_bottomLine());
    // The continue must not override the pause: the grid stays where it was put, 50 below the dead
    // line, until the player resumes.
    scene().relive();
    const double stood_at = now().current_y;
    game->wait(1);
    EXPECT_FALSE(now().canshoot);
    EXPECT_EQ(now().current_y, stood_at);
    tap_and_wait("contineItem", "pause");
    game->wait(1);
    EXPECT_TRUE(now().canshoot);
    // Although the grid began below the dead line, going on must not lose the level a second time.
    EXPECT_EQ(opened["leave"].size(), 1u);
}

} // namespace
