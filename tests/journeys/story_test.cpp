// The road of a story level, from the title screen to its result and back.
#include "autoplay/autoplayer.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

class Story : public JourneyTest {
protected:
    // No tutorial goes with it.
    static constexpr int level = 8;

    // The record takes the place of the level with its id, and the levels below it are stored as
    // won so that its marker is open. For level 8 these are levels 1 to 7.
    void start_on(const BattleConfig& record)
    {
        reach_map([&] {
            store_wins(record.id - 1, 1);
            game->level(record);
        });
        start_level(record.id);
    }

    void pause()
    {
        wait_until([this] { return game->battle()->canshoot; });
        game->wait(1);
        tap("fight", "pause_btn");
    }
};

TEST_F(Story, FromTheFirstStartToLevelTwoAndStillThereAfterARestart)
{
    start();
    EXPECT_EQ(game->windows(), Windows{"loading"});
    leave_title();
    tap("award", "TakeAwards_btn", curtain_seconds);
    ASSERT_EQ(game->windows(), just_the_map);

    tap("home", "marker_2");
    EXPECT_EQ(game->windows(), just_the_map) << "level 2 is still locked";
    start_level(1);
    EXPECT_FALSE(showing("home") || showing("user"));
    EXPECT_EQ(UtilData::get_life(), 4);

    ASSERT_TRUE(Autoplayer(*game).play());
    wait_for("result");
    const int score = game->battle()->score;
    EXPECT_EQ(text("result", "score_lable"), std::to_string(score));
    // The start took one of five lives, and the win has given it back.
    EXPECT_EQ(UtilData::get_life(), 5);

    tap("result", "contineItem", curtain_seconds);
    ASSERT_EQ(game->windows(), Windows{"start"});
    EXPECT_EQ(text("start", "level_label"), "2");
    tap("start", "contineItem", curtain_seconds);
    wait_for_launcher();
    EXPECT_EQ(game->battle()->battleId, 2);

    start();
    leave_title();
    ASSERT_EQ(game->windows(), just_the_map);
    EXPECT_EQ(UtilData::get_tower_score(1), score);
    EXPECT_TRUE(has("home", "marker_1/star_1"));
    // The restart does not refund the unfinished level 2: five lives after the win, less one for
    // its start.
    EXPECT_EQ(text("user", "power_lable"), "4");
    tap("home", "marker_2");
    EXPECT_TRUE(showing("start"));
}

TEST_F(Story, ARefusedPaymentChangesNothingAndAPaidOnePlaysOn)
{
    options.bridge = true;
    start_on(hopeless_level(level));
    shoot_until("leave");

    tap("leave", "get_Item");
    tap("leave", "get_Item");
    // Two taps made one request, which this refusal uses up. With nothing left to answer, the next
    // pay throws.
    EXPECT_EQ(game->pay("0"), "9");
    EXPECT_THROW(game->pay("1"), DriveError) << "the second tap asked for a payment too";
    press_back();
    EXPECT_TRUE(showing("leave"));
    EXPECT_EQ(game->battle()->isWin, WinState::lost);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), 0);

    tap("leave", "get_Item");
    game->pay("1");
    game->wait(slide_seconds);
    EXPECT_FALSE(showing("leave"));
    // The paid answer closes the dialog and lets the lost level go on, with `shootnum` at 11 and
    // one bomb in hand, where the refusal gave none.
    EXPECT_EQ(game->battle()->shootnum, 11);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), 1);
    shoot_until("result", {400, 568});
}

TEST_F(Story, ALossIsRetriedForALifeAndThenLeftForTheMap)
{
    start_on(hopeless_level(level));
    shoot_until("leave");
    tap("leave", "leav_Item");
    wait_for("lost");
    EXPECT_EQ(text("lost", "level_label"), "8");

    tap("lost", "tryItem");
    // One life went to the first start and one to the retry: 5, 4, 3.
    EXPECT_EQ(UtilData::get_life(), 3);
    EXPECT_EQ(game->battle()->isWin, WinState::playing);

    shoot_until("leave");
    tap("leave", "leav_Item");
    wait_for("lost");
    tap("lost", "closeItem", curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_FALSE(game->battle());
    EXPECT_FALSE(UtilData::check_tower(level));
}

TEST_F(Story, APaymentThatEndsAfterGivingUpGivesTheBoosterButRevivesNothing)
{
    options.bridge = true;
    start_on(hopeless_level(level));
    shoot_until("leave");
    tap("leave", "get_Item");
    // The player gives up while the request is still open. The answer that follows must give the
    // bomb, but may not turn the lost level back into a running one.
    tap("leave", "leav_Item");

    game->pay("1");
    game->wait(slide_seconds);
    EXPECT_TRUE(showing("lost"));
    EXPECT_EQ(game->battle()->isWin, WinState::lost);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), 1);
}

TEST_F(Story, ThePauseHoldsTheClockUntilItsDialogHasGone)
{
    BattleConfig timed = easy_level(level);
    timed.gamemode = GameMode::time;
    timed.time = 60;
    start_on(timed);

    pause();
    const double seconds_left = game->battle()->beginTime;
    game->wait(5);
    press_back(0.5);
    // After five seconds of pause and half a second of closing, the clock shows exactly the same
    // number. Had it gone on as soon as the key was pressed, this would already be less.
    EXPECT_EQ(game->battle()->beginTime, seconds_left);
    game->wait(2);
    EXPECT_LT(game->battle()->beginTime, seconds_left);

    pause();
    tap("pause", "levelItem", curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_FALSE(game->battle());
}

TEST_F(Story, WithoutALifeARetryWaitsUntilLivesHaveBeenBought)
{
    start_on(easy_level(level));
    // The life is taken away after the start, since the start needs one itself.
    UtilData::set_life(0);
    pause();

    tap("pause", "tryItem");
    EXPECT_EQ(UtilData::get_life(), 0);
    tap("buypower", "getItem");
    ASSERT_EQ(game->windows(), (Windows{"fight", "pause"}));

    tap("pause", "tryItem");
    // The purchase gives five lives but does not retry by itself. The second tap in the pause
    // dialog does, and takes one of them.
    EXPECT_EQ(UtilData::get_life(), 4);
    shoot_until("result");
}

} // namespace
