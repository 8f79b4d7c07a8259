// The road of the endless mode.
#include "autoplay/autoplayer.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

using Endless = JourneyTest;

// The test wins level 24 itself, so that the way into the endless mode is the one a player takes,
// and then compares the best score before and after one run.
TEST_F(Endless, OpensAfterLevel24AndARunSetsTheBestScore)
{
    reach_map([this] {
        store_wins(23);
        UtilData::set_title(1002);
        game->level(easy_level(24));
    });
    EXPECT_FALSE(has("home", "task_Item"));
    start_level(24);
    shoot_until("result");

    tap("result", "contineItem");
    ASSERT_EQ(game->windows(), (Windows{"home", "limittips", "user"}));
    tap("limittips", "getItem");
    EXPECT_EQ(text("enterunlimit", "HighestScore_lab"), "0");
    tap("enterunlimit", "begin_btn", curtain_seconds);
    ASSERT_EQ(game->windows(), Windows{"fight"});
    // Level 24 cost one life and its win gave it back, so the run takes the count from five to
    // four.
    EXPECT_EQ(UtilData::get_life(), 4);

    // Play goes on until something is scored. With a score of 0, the last check could not tell a
    // stored best score from the "0" shown before the run.
    Autoplayer player(*game);
    while (game->battle()->score == 0)
        ASSERT_TRUE(player.take_turn());
    shoot_until("unlimit");
    const int score = game->battle()->score;
    EXPECT_EQ(text("unlimit", "Score_lab"), std::to_string(score));
    tap("unlimit", "Exit_btn", curtain_seconds);
    ASSERT_EQ(game->windows(), just_the_map);
    EXPECT_FALSE(game->battle());

    tap("home", "task_Item");
    EXPECT_EQ(text("enterunlimit", "HighestScore_lab"), std::to_string(score));
}

TEST_F(Endless, BothWaysInNeedALifeAndTurningBackCostsNone)
{
    reach_map([] {
        store_wins(24);
        UtilData::set_life(0);
    });
    tap("home", "task_Item");
    EXPECT_EQ(game->windows(), (Windows{"buypower", "home", "user"}));
    press_back();

    game->show("limittips");
    game->wait(slide_seconds);
    tap("limittips", "getItem");
    EXPECT_EQ(game->windows(), (Windows{"buypower", "home", "limittips", "user"}));
    tap("buypower", "getItem");
    tap("limittips", "close_Item");

    tap("home", "task_Item");
    tap("enterunlimit", "close_Item");
    EXPECT_EQ(game->windows(), just_the_map);
    // The five lives bought on top of none are all still there, because opening the entry dialog
    // and closing it again starts no run.
    EXPECT_EQ(UtilData::get_life(), 5);
}

} // namespace
