// A story level from its intro to its teardown: results, the continue, pauses and the boss.
#include "battle/bubbles/boss.h"
#include "battle/field_test.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "player/util_data.h"
#include "shell/layer_manager.h"

#include <algorithm>

using namespace bw;

namespace {

using Level = FieldTest;

class BossLevel : public FieldTest {
protected:
    BossLevel()
    {
        // Set before a level is entered, so a test can still choose another mode in its body.
        level.gamemode = GameMode::sinking;
        level.winType = WinType::boss;
    }

    // Follows the pointer without a test, so a level with a boss must have been entered first.
    int life() { return BattleManager::boss()->get_life(); }

    // Plays until the banner has passed.
    void meet(int lives, const Drawing& drawing = {". . . . B . . . ."})
    {
        level.boss.life = lives;
        begin(drawing, {1});
        // The top of a level one screen high starts at 1136. The banner comes when it has sunk
        // below 1000, and the launcher is held until the banner has passed, so both conditions are
        // needed.
        step_until([&] { return 1136 + now().current_y < 1000 && now().canshoot; });
    }
};

TEST_F(Level, FliesInAndRacesDownUntilTheGridIsInReach)
{
    // Two screens high, so the grid starts out of reach and has a way to race down.
    level.screenNum = 2;
    level.ballControl = cells({"1 1 1 1 P 1 1 1 1"});
    game->level(level);
    game->enter(level.id);
    // The intro takes 150 steps, or 2.5 seconds. The launcher counts as free from then on, but a
    // tap in that very step finds it empty.
    EXPECT_EQ(step_until([&] { return now().canshoot; }), 150);
    game->tap({320, 500});
    EXPECT_FALSE(scene().gun().shot()) << "it is not loaded yet";

    game->step(2);
    EXPECT_EQ(now().current_y, -7.5);
    game->wait(6);
    EXPECT_EQ(now().bubbles[0].centre.y + now().current_y, 593);
    EXPECT_EQ(UtilData::get_current_tower(), level.id);
}

TEST_F(Level, AWinPaysForWhatIsLeftAndOpensTheResultOnce)
{
    level.keyNum = 1;
    level.ballQty = 5;
    play({"2 2 2 2 2 3 3 3 3", " . . . . P . . . ."}, {1});
    // Counted before the winning shot, so that a file first read during the win or its result
    // would show up at the end.
    const int files_read = engine::files().read_count();
    fire_at(2, 5);
    step_until([&] { return now().isWin == WinState::won; });
    // One of the five shots is used, and the four left pay 1000 each. The same grid gives the same
    // 3800 in the test against the clock.
    const int score = 4 * 1000 + 3800;
    EXPECT_EQ(now().score, score);
    EXPECT_TRUE(now().bubbles.empty());

    // The win is already settled. Another drop test and a pause must not pay again, free the
    // launcher or open a second result.
    scene().fall_over();
    scene().pause(true);
    scene().pause(false);
    EXPECT_FALSE(now().canshoot);
    EXPECT_EQ(step_until([&] { return !opened["result"].empty(); }), 138);
    game->wait(10);
    EXPECT_EQ(opened["result"], std::vector{score});
    EXPECT_EQ(engine::files().read_count(), files_read);
}

TEST_F(Level, AWinAgainstTheClockPaysForWholeSeconds)
{
    level.gamemode = GameMode::time;
    level.keyNum = 1;
    play({"2 2 2 2 2 3 3 3 3", " . . . . P . . . ."}, {1});
    BattleManager::beginTime() = 7.5;
    // Sets the goal as met without a shot, so the drop test alone has to find the win. The half
    // second left over pays nothing: 7.5 counts as 7.
    BattleManager::hitKeyNum() = 1;
    scene().fall_over();
    EXPECT_EQ(now().score, 7 * 1000 + 3800);
}

TEST_F(Level, TheLastShotMayStillWin)
{
    // The last shot uses up the allowance and reaches the goal at once, so the win has to take
    // precedence over the loss.
    level.keyNum = level.ballQty = 1;
    play({"2 2 2 2 2 3 3 3 3", " . . . . P . . . ."}, {1});
    shoot_at(2, 5);
    EXPECT_EQ(now().isWin, WinState::won);
}

TEST_F(Level, RunningOutOfShotsLosesOnceAndAContinueGivesElevenMore)
{
    level.ballQty = 1;
    play({"2 2 2 2 P 3 3 3 3"}, {1});
    shoot_at(2, 2);
    // Three more ways to reach the end of the level again. None may open the window a second time
    // or free the launcher.
    scene().fall_over();
    scene().pause(false);
    game->tap({320, 500});
    EXPECT_EQ(opened["leave"], std::vector{1});
    EXPECT_FALSE(now().canshoot);

    scene().relive();
    EXPECT_EQ(now().shootnum, 11);
    game->wait(6);
    // Shows that the new shots can really be used: 11 become 10 and play goes on.
    shoot_at(2, 8);
    EXPECT_EQ(now().shootnum, 10);
    EXPECT_EQ(now().isWin, WinState::playing);
}

TEST_F(Level, TheDeadLineLosesAndAContinueLiftsTheGridClear)
{
    level.gamemode = GameMode::sinking;
    play({"2 2 2 2 P 3 3 3 3"}, {1});
    // The grid has a single row, so the first bubble is as low as any other.
    const auto lowest = [&] { return now().bubbles[0].centre.y + now().current_y; };
    step_until([&] { return now().isWin == WinState::lost; });
    const double lost_at = lowest();
    // The range runs from 319.899 to 320.001, so the loss has to come within about a tenth of a
    // unit after the row passes 320.
    EXPECT_NEAR(lost_at, 319.95, 0.051);
    // Ending a pause must not set a lost grid sinking again.
    scene().pause(false);
    game->wait(1);
    EXPECT_EQ(lowest(), lost_at);
    EXPECT_EQ(opened["leave"], std::vector{3});

    scene().relive();
    game->wait(2);
    EXPECT_GT(lowest(), 1000);
    // The continue has to arm the dead line again, so a second loss is reported like the first.
    step_until([&] { return now().isWin == WinState::lost; });
    EXPECT_EQ(opened["leave"].size(), 2u);
}

TEST_F(Level, TheLauncherIsFreeOnlyWhenBothTheTurnAndThePauseAreOver)
{
    play({"2 2 2 1 1 3 3 3 3"}, {1, 4});
    // Lands between the two 1s and completes a group of three. Its turn lasts until the score
    // changes, and a pause that begins and ends within it must not free the launcher.
    fire_at(2, 4);
    // Through the flight and the wait for the pop.
    while (now().score == 0) {
        scene().pause(true);
        scene().pause(false);
        ASSERT_FALSE(now().canshoot);
        game->step(1);
    }
    wait_for_launcher();

    // The 4 matches nothing and sticks: seven bubbles were left after the pop, and it makes eight.
    // Its turn ends during the pause, so the end of the pause has to free the launcher at once.
    fire_at(2, 8);
    scene().pause(true);
    game->wait(2);
    EXPECT_EQ(now().bubbles.size(), 8u) << "a shot flies on through a pause";
    EXPECT_FALSE(now().canshoot);
    scene().pause(false);
    EXPECT_TRUE(now().canshoot);
}

TEST_F(Level, TeardownAtAnyMomentLeavesNothingButTheRewardsInFlight)
{
    level.keyNum = 1;
    const Drawing busy{"2 2 1 1 1 1 d 3 3", " . . P 1 1 . . . .", ". . . 4 $ ? . . .", " . . 5 . . . . . ."};
    play(busy, {1});
    // One whole round is played and torn down first, so timers and nodes that last beyond a level
    // are part of the counts below.
    scene().game_over();
    const std::size_t timers = timer::running().size();
    const std::size_t ui_nodes = LayerManager::get_layer_ui()->children().size();

    for (const BallType type : {BallType::normal, BallType::bomb}) {
        // Tears the level down at 15 moments, four steps apart, for a plain shot and for a bomb,
        // so flight, pop and fall are each cut off somewhere. The wave adds one more movement in
        // progress.
        for (int moment = 0; moment < 60; moment += 4) {
            play(busy, {1});
            load(type);
            game->tap({330, 600});
            game->step(moment);
            scene().showWave();
            scene().game_over();
            // No step is taken after game_over(), so timers, bubbles and effects have to be gone
            // at once, and the layer has to be back at its origin for the next level.
            ASSERT_EQ(timer::running().size(), timers);
            ASSERT_TRUE(LayerManager::get_layer_model()->children().empty());
            ASSERT_TRUE(LayerManager::get_layer_effect()->children().empty());
            ASSERT_EQ(LayerManager::get_layer_model()->position(), Vec2(0, 0));
            // Rewards on their way to the panel may finish their flight, so the layer above is
            // counted after three seconds.
            game->wait(3);
            ASSERT_EQ(LayerManager::get_layer_ui()->children().size(), ui_nodes);
        }
    }
    EXPECT_TRUE(opened["result"].empty());
}

TEST_F(Level, ABoosterInFlightAtARetryJoinsTheStockButNotTheNewLauncher)
{
    level.id = 13;
    play({"2 2 2 2 2 3 3 3 3", " . . . . ? . . . ."}, {1});
    const int bombs = UtilData::get_tool_nums(BallType::bomb);
    fire_at(2, 5);
    // The nine coloured bubbles are left when the shot and the ? are gone, which is the moment the
    // reward sets off.
    step_until([&] { return now().bubbles.size() == 9; });
    scene().restar();
    game->wait(6);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), bombs + 1);
    // The bomb belongs to the stock. The launcher of the new attempt must start with a plain
    // bubble and the full number of shots.
    EXPECT_EQ(scene().gun().current()->get_type(), BallType::normal);
    EXPECT_EQ(now().shootnum, level.ballQty);
}

TEST_F(Level, ATutorialsGiftIsGivenOnce)
{
    level.id = 6;
    const int irons = UtilData::get_tool_nums(BallType::iron);
    for (int attempt = 0; attempt < 2; ++attempt) {
        begin({"2 2 2 2 P 3 3 3 3"}, {1});
        // The same expectation in both rounds: the first adds one iron, and the second must add
        // nothing.
        EXPECT_EQ(UtilData::get_tool_nums(BallType::iron), irons + 1);
    }
}

TEST_F(Level, TheSameSeedAndTouchesGiveTheSameRunWhateverItLooksLike)
{
    level.ballNum = faces({1, 2, 3, 4});
    const auto run = [&](int seed, int sparkles) {
        options.seed = seed;
        start_game();
        // Draws from the generator for ornaments to put it out of step. If play took numbers from
        // it, the run with five extra draws would differ.
        while (sparkles-- > 0)
            engine::cosmetic_rng().real();
        play({"* * * * P * * * *", " * * * * * * * * *", "* * ? * * * ? * *"}, {13});
        for (int shot = 0; shot < 15; ++shot) {
            // Spreads the touches across the field in a fixed pattern, between 60 and 579: shot 1
            // goes to 197, and shot 4 to 88 because 548 wraps to 28.
            game->tap({60 + shot * 137 % 520, 500});
            game->wait(0.7);
        }
        return now();
    };
    const BattleState first = run(7, 0);
    EXPECT_TRUE(run(7, 5) == first);
    // Another seed has to give another run, or the equality above would prove nothing about the
    // seed.
    EXPECT_FALSE(run(8, 0) == first);
}

TEST_F(Level, ItsSpareOrnamentsFindTheirPicturesAndGoWithIt)
{
    play({"2 2 2 2 P 3 3 3 3"}, {1});
    // A reference to the live list, so its size can be read again later without fetching it.
    const auto& over_the_field = LayerManager::get_layer_ui()->children();
    const std::size_t before = over_the_field.size();
    scene().gun().loadline();
    scene().showlable({0, 900}, 2);
    EXPECT_EQ(over_the_field.size(), before + 1);

    bool gone = false;
    scene().fallayer().final_fly([&] { gone = true; });
    // The layer reports the end of its flight after half a second. The label needs a little longer
    // to remove itself.
    EXPECT_EQ(step_until([&] { return gone; }), 30);
    game->wait(0.5);
    EXPECT_EQ(over_the_field.size(), before);
}

TEST_F(BossLevel, WithNoRoomBesideItSpitsIntoTheTopRowAndThenAtTheNearestGap)
{
    // In the fixture's sinking mode the grid could reach the dead line during the long wait below.
    level.gamemode = GameMode::shots;
    meet(2, {"2 2 . 2 B 2 . 2 2", " . . . 2 2 . . . ."});
    game->wait(30);
    // The four cells around the boss are taken. Three spits in 30 seconds first fill the two gaps
    // in the top row and then the free cell nearest to the boss in the second.
    EXPECT_EQ(drawn(), (Drawing{"2 2 7 2 B 2 7 2 2", " . . 7 2 2 . . . ."}));
}

TEST_F(BossLevel, InACrowdItSpitsAnywhereButAtTheWalls)
{
    level.gamemode = GameMode::shots;
    meet(2, {"2 2 2 2 B 2 2 2 2", " 3 3 3 3 3 3 3 3 3"});
    game->wait(100);
    const auto bubbles = now().bubbles;
    // The grid begins with 18 bubbles, and ten spits in 100 seconds make 28. New bubbles are added
    // at the end of the list, so those from index 18 on are the spits.
    ASSERT_EQ(bubbles.size(), 28u);
    std::vector<double> places;
    for (std::size_t spit = 18; spit < bubbles.size(); ++spit)
        places.push_back(bubbles[spit].centre.x);
    const auto [left, right] = std::ranges::minmax(places);
    // The spits must be well spread and still keep their centres between 23 and 617, away from the
    // walls.
    EXPECT_GT(right - left, 250);
    EXPECT_GE(left, 90 - 67);
    EXPECT_LE(right, 550 + 67);
}

TEST_F(BossLevel, ItsBannerHoldsPlayAndDoesNotEndThePlayersPause)
{
    // One and a half screens of 1136 put the top at 1704. The hold must begin between 993 and
    // 1000, so in the first step that brings the top below 1000.
    level.screenNum = 1.5;
    begin({". . . . B . . . .", " . . . . 2 . . . .", ". . . . 3 . . . .", " . . . . 2 . . . ."}, {1});
    step_until([&] { return !now().canshoot; });
    EXPECT_NEAR(1704 + now().current_y, 996.5, 3.5);
    const double held_at = now().current_y;
    // The player pauses on top of the banner. The banner passes during the three seconds, but the
    // grid has to stand until the player's own pause ends.
    scene().pause(true);
    game->wait(3);
    EXPECT_EQ(now().current_y, held_at);
    scene().pause(false);
    EXPECT_TRUE(now().canshoot);
}

TEST_F(BossLevel, AHitWobblesAndSpitsFourAndTheLastOneWins)
{
    meet(2);
    fire_at(1, 5);
    step_until([&] { return life() == 1; });
    // The hit holds the turn for 33 steps. By its end the four cells around the boss are filled,
    // and the shot itself is gone.
    EXPECT_EQ(step_until([&] { return now().canshoot; }), 12 + 21);
    EXPECT_EQ(drawn(), (Drawing{". . . 7 B 7 . . .", " . . . 7 7 . . . ."}));
    // The next spit comes by the clock, ten seconds after the turn, and takes the nearest free
    // cell in the top row.
    EXPECT_EQ(step_until([&] { return now().bubbles.size() == 6; }), 600);
    EXPECT_EQ(drawn()[0], ". . 7 7 B 7 . . .");

    // Iron reaches the win twice: through the hit and through its own drop test.
    load(BallType::iron);
    shoot_at(1, 5);
    // Longer than the ten seconds between spits, so a beaten boss that went on spitting would
    // leave a bubble behind.
    game->wait(15);
    EXPECT_EQ(opened["result"].size(), 1u);
    EXPECT_TRUE(now().bubbles.empty());
}

TEST_F(BossLevel, APauseDuringTheWobbleLeavesTheTurnWaitingForIt)
{
    meet(2);
    fire_at(1, 5);
    step_until([&] { return life() == 1; });
    int steps = 0;
    for (; !now().canshoot; ++steps) {
        // A pause in each step must neither cut the wobble short nor make it longer: the count is
        // the same 33 steps as without one. The assertion keeps a lost turn from looping for good.
        scene().pause(true);
        scene().pause(false);
        ASSERT_LT(steps, 60) << "the wobble never ended the turn";
        game->step(1);
    }
    EXPECT_EQ(steps, 12 + 21);
    EXPECT_EQ(now().bubbles.size(), 5u);
}

TEST_F(BossLevel, ASecondHitDuringTheWobbleCounts)
{
    for (const int lives : {3, 2}) {
        meet(lives);
        game->wait(5);
        // Iron frees the launcher before the wobble is over, which lets the second shot hit while
        // the first is still being answered.
        load(BallType::iron);
        fire_at(1, 5);
        step_until([&] { return life() < lives; });
        wait_for_launcher();
        fire_at(1, 5);
        step_until([&] { return life() < lives - 1; });
        // At the second hit no spit has come out yet. With three lives the boss is left alone with
        // one, and with two lives it is beaten and the field is empty.
        EXPECT_EQ(now().bubbles.size(), lives == 3 ? 1u : 0u);
        game->wait(3);
        EXPECT_EQ(now().bubbles.size(), lives == 3 ? 5u : 0u) << "one set of spits, and none from a beaten boss";
    }
    // Only the round with two lives is won, and it has to open the result once although two hits
    // overlapped.
    EXPECT_EQ(opened["result"].size(), 1u);
}

} // namespace
