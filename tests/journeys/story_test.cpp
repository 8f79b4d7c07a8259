// The road of a story level, from the title screen to its result and back.
#include "support/journey_test.h"

using namespace bw;

namespace {

class Story : public JourneyTest {
protected:
    // No tutorial goes with it.
    static constexpr int level = 8;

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

TEST_F(Story, ARefusedPaymentChangesNothingAndAPaidOnePlaysOn)
{
    options.bridge = true;
    start_on(hopeless_level(level));
    shoot_until("leave");

    tap("leave", "get_Item");
    tap("leave", "get_Item");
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
    tap("leave", "leav_Item");

    game->pay("1");
    game->wait(slide_seconds);
    EXPECT_TRUE(showing("lost"));
    EXPECT_EQ(game->battle()->isWin, WinState::lost);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), 1);
}

} // namespace
