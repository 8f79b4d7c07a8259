#include "autoplay/sight.h"
#include "autoplay/workers.h"
#include "engine/storage/json.h"
#include "levels/catalogue.h"
#include "levels/record_reader.h"
#include "player/util_data.h"
#include "support/game_test.h"

#include <algorithm>

using namespace bw;

namespace {

class AutoplayerTest : public GameTest {
protected:
    AutoplayerTest()
    {
        options.start.show_splash = false;
        start();
    }

    // A level with one pudding and one shot, red in the hand and blue in the basket.
    void enter_puzzle(const std::string& rows)
    {
        constexpr int id = 50;
        game->level({.id = id,
                     .ballQty = 1,
                     .screenNum = 1.5,
                     .ballNum = {BallFace::colour_1},
                     .ballControl = read_grid(engine::Json::parse(rows)),
                     .shootlist = {BallFace::colour_1, BallFace::colour_6},
                     .scoreLevel = {1, 2, 3}});
        game->enter(id);
    }
};

} // namespace

TEST_F(AutoplayerTest, SwapsAndBanksToCutAThreadBehindAShield)
{
    enter_puzzle(R"([". . . . 6 . . . .",
                     " . . . 6 6 . . . .",
                     ". . . # # # . . .",
                     " . . # # # # . . .",
                     ". . . # P # . . .",
                     " . . # # # # . . ."])");
    EXPECT_TRUE(Autoplayer(*game).play());
}

TEST_F(AutoplayerTest, SeesOnlyTheScreenFiresOnceASecondAndLeavesTheStockAlone)
{
    constexpr int timed_level = 17;
    UtilData::add_tool_nums(BallType::bomb, 3);
    const int bombs = UtilData::get_tool_nums(BallType::bomb);
    game->enter(timed_level);
    Autoplayer player(*game);

    ASSERT_TRUE(player.take_turn());
    const Sight sight = look_at_battle();
    EXPECT_FALSE(sight.ceiling);
    EXPECT_LT(sight.bubbles.size(), game->battle()->bubbles.size());
    EXPECT_TRUE(std::ranges::all_of(sight.bubbles, [](const auto& seen) { return seen.centre.y <= sight_limit; }));

    for (double clock = game->battle()->beginTime; player.take_turn();) {
        const double before = std::exchange(clock, game->battle()->beginTime);
        EXPECT_GE(before - clock, 1) << "after shot " << player.shots();
    }
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), bombs);
}

TEST_F(AutoplayerTest, GivesUpOnAPausedBattle)
{
    game->enter(11);
    Autoplayer player(*game);
    player.take_turn();
    game->wait(3);
    game->tap("fight", "pause_btn");
    EXPECT_THROW(player.play(), DriveError);
}

TEST(Workers, GiveWhatOneProcessWouldInTheOrderOfTheTrials)
{
    const Skill clumsy{.aim_error = 5};
    const std::vector<Trial> trials = {{3, 1, clumsy}, {1, 1, clumsy}, {3, 2, clumsy}};
    const std::vector<TrialResult> results = play_trials(trials, 2);
    ASSERT_EQ(results.size(), trials.size());
    for (std::size_t index = 0; index < trials.size(); ++index)
        EXPECT_EQ(results[index].score, play_trial(trials[index]).score);
    EXPECT_NE(results[0].score, results[2].score) << "the seeds differ";

    EXPECT_THROW(play_trials({{.level = 1000}}, 2), std::runtime_error);
}
