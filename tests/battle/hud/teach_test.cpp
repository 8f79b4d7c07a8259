/*
 * Checks the overlays that teach a rule on certain levels. While an overlay slides in, taps on the
 * field or the buttons are dropped. After that the touch it waits for closes it or turns its page,
 * and some lessons hand out a booster or an extra for nothing. The tests therefore start a level,
 * let the overlay open, touch, and look at the windows and the state of the battle. They run with
 * a bridge, so an extra that arrives without game->pay() must have been free.
 */
#include "battle/hud/hud_test.h"

using namespace bw;

namespace {

class Tutorial : public HudTest {
protected:
    // With a bridge, whatever is not free would wait for a payment.
    Tutorial()
    {
        options.bridge = true;
        start_game();
    }

    void let_it_open() { game->wait(1); }
    void take_the_free_extra(const char* button)
    {
        tap(button);
        // The shop must not come up in the same step as the tap. The double wait below leaves time
        // for the overlay to go and the shop to slide in.
        EXPECT_FALSE(showing("fightshop"));
        game->wait(2 * a_moment);
        EXPECT_TRUE(has("free_img", "fightshop"));
        tap_and_wait("buy_btn", "fightshop");
        // The overlay and the shop both have to be gone, with nothing left waiting for a payment.
        EXPECT_EQ(game->windows(), std::vector<std::string>{"fight"});
    }
};

TEST_F(Tutorial, AimingTurnsItsPageWithTheFirstShotAndLeavesBeforeTheSecond)
{
    // Played twice, because this lesson has to come back when the level is played again.
    for (int play = 1; play <= 2; ++play) {
        play_level(1);
        EXPECT_FALSE(tap_field());
        let_it_open();
        EXPECT_TRUE(has("arrow_1", "teach_1") && !has("arrow_2", "teach_1"));
        const std::string first_page = text("npc_fnt", "teach_1");

        EXPECT_TRUE(tap_field());
        EXPECT_TRUE(!has("arrow_1", "teach_1") && has("arrow_2", "teach_1"));
        EXPECT_NE(text("npc_fnt", "teach_1"), first_page);

        wait_for_launcher();
        // The second touch fires nothing yet, as the overlay has to leave first. The shot follows
        // by itself 36 steps later and takes the count from 29 to 28.
        EXPECT_FALSE(tap_field());
        EXPECT_EQ(step_until([this] { return now().shootnum == 28; }), 36);
        EXPECT_FALSE(showing("teach_1"));
    }
}

TEST_F(Tutorial, SwapThenFreeShotsAtThreeLeft)
{
    // After one shot three are left, which brings up the second page. The free extra then gives
    // 15, so 18 remain.
    level.ballQty = 4;
    play_level(2);
    tap("change_btn");
    let_it_open();
    EXPECT_EQ(now().current, BallFace::colour_1) << "a tap during the opening is dropped";
    tap_and_wait("change_btn");
    EXPECT_EQ(now().current, BallFace::colour_2);
    EXPECT_FALSE(showing("teach_2"));

    wait_for_launcher();
    ASSERT_TRUE(tap_field());
    game->wait(1.5);
    EXPECT_TRUE(has("arrow_2", "teach_2") && !has("arrow_1", "teach_2"));
    take_the_free_extra("addball_btn");
    EXPECT_EQ(now().shootnum, 18);
}

TEST_F(Tutorial, BoosterLessonsLendTheirBooster)
{
    const struct {
        int level;
        const char* button;
        BallType booster;
    } cases[] = {{3, "bomb_btn", BallType::bomb}, {4, "color_btn", BallType::dyer}, {5, "iron_btn", BallType::iron}};
    for (const auto& [id, button, booster] : cases) {
        SCOPED_TRACE(button);
        const std::string overlay = "teach_" + std::to_string(id);
        play_level(id);
        EXPECT_EQ(text(button + std::string("/num_fnt")), "1") << "the gift of the first play";
        // Takes the gift away again, so the button would lead to the shop if the lesson did not
        // lend its booster.
        UtilData::set_tool_nums(booster, 0);
        let_it_open();
        const engine::Rect target = game->widget("fight", button).box;
        const engine::Rect arrow = game->widget(overlay, "arrow_1").box;
        // Compares the middles of arrow and button across the screen, since the two boxes may
        // differ in width.
        EXPECT_NEAR(arrow.x + arrow.width / 2, target.x + target.width / 2, 4);

        tap_and_wait(button);
        EXPECT_FALSE(showing(overlay) || showing("fightshop"));
        EXPECT_TRUE(fires(booster));
    }
}

TEST_F(Tutorial, ClockWaitsForTheFirstPageAndOffersTimeAtNineSeconds)
{
    level.time = 15;
    play_level(7, GameMode::time);
    EXPECT_FALSE(tap_field());
    // The first page holds the clock, so these five seconds must not count.
    game->wait(5);
    tap("pause_btn");
    EXPECT_FALSE(showing("pause"));
    // This touch closes the page without firing. After 0.6 seconds the clock still shows 15, and
    // it first goes down in the half second after that.
    EXPECT_FALSE(tap_field());
    game->wait(0.6);
    EXPECT_EQ(text("lasttime_fnt"), "15");
    game->wait(0.5);
    EXPECT_EQ(text("lasttime_fnt"), "14");

    step_until([this] { return showing("teach_7"); });
    EXPECT_EQ(now().beginTime, 9);
    EXPECT_TRUE(has("arrow_3", "teach_7") && !has("arrow_1", "teach_7"));
    let_it_open();
    // Unlike the first page, this one lets shots through.
    EXPECT_TRUE(tap_field());
    take_the_free_extra("addtime_btn");
    // 9 and 15 make 24. The other 1.5 seconds ran off after the page came up, because it does not
    // stop the clock.
    EXPECT_EQ(now().beginTime, 22.5);
}

TEST_F(Tutorial, WaveIsFreeEvenAfterADoubleTap)
{
    play_level(9, GameMode::sinking);
    let_it_open();
    tap("wave_btn");
    // Ten steps are too few for the overlay to leave, so the second tap falls into its closing and
    // must not cost the free wave.
    game->step(10);
    take_the_free_extra("wave_btn");
}

TEST_F(Tutorial, PagesToReadCloseAtATouchThatFiresNothing)
{
    play_level(6);
    let_it_open();
    EXPECT_FALSE(tap_field());
    game->wait(a_moment);
    EXPECT_TRUE(tap_field());

    level.id = 12;
    level.winType = WinType::boss;
    begin({"1 1 1 1 B 1 1 1 1"}, {2});
    step_until([this] { return showing("teach_9"); });
    // Comes while the page is just opening, so it is dropped. Three seconds later the page still
    // holds the launcher, and it takes the next touch to close it.
    tap_field();
    game->wait(3);
    EXPECT_FALSE(now().canshoot);
    EXPECT_FALSE(tap_field());
    game->wait(a_moment);
    EXPECT_TRUE(tap_field());
}

TEST_F(Tutorial, NothingOfItOutlastsTheLevel)
{
    play_level(9, GameMode::sinking);
    scene().game_over();
    game->wait(a_moment);
    EXPECT_FALSE(showing("teach_8")) << "closed during its opening";

    play_level(9, GameMode::sinking);
    let_it_open();
    tap("wave_btn");
    // The tap has asked for the shop, but the restart comes before it opens. It must not appear
    // over the new attempt.
    scene().restar();
    game->wait(a_moment);
    EXPECT_FALSE(showing("fightshop") || showing("teach_8"));
}

} // namespace
