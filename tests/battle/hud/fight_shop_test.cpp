/*
 * Checks buying in the shop window that opens over a level, for boosters paid with gold and extras
 * paid with money. A tap on a button of the level opens the shop and holds the launcher, and a
 * purchase grants the goods and gives play back. Without a bridge an extra is granted at once.
 * With one, the purchase stays open until game->pay() answers it, which lets a test close the
 * shop, open another window or end the level in between.
 */
#include "battle/hud/hud_test.h"

using namespace bw;

namespace {

class BoosterShop : public HudTest {
protected:
    void with_bridge()
    {
        // The fixture has already started a game without a bridge, so the option takes effect
        // through a second start.
        options.bridge = true;
        start_game();
    }
    void buy() { tap_and_wait("buy_btn", "fightshop"); }
    void leave() { tap_and_wait("close_btn", "fightshop"); }
};

TEST_F(BoosterShop, SellsFiveForGoldOnceAndLoadsOne)
{
    const struct {
        const char* button;
        BallType booster;
        int price;
    } cases[] = {
        {"bomb_btn", BallType::bomb, 200}, {"color_btn", BallType::dyer, 150}, {"iron_btn", BallType::iron, 250}};
    for (const auto& [button, booster, price] : cases) {
        SCOPED_TRACE(button);
        play_level(plain_level);
        // Enough for two purchases, so a double tap that was charged twice would leave 0 instead
        // of one price.
        UtilData::set_gold(2 * price);
        tap_and_wait(button);
        EXPECT_FALSE(now().canshoot);
        EXPECT_EQ(text("price_fnt", "fightshop"), std::to_string(price));
        // This tap and the one in buy() follow each other without a step between them, and must
        // count as one purchase.
        tap("buy_btn", "fightshop");
        buy();
        EXPECT_EQ(UtilData::get_gold(), price);
        // Still five although one is loaded, because the stock goes down when the booster is
        // fired.
        EXPECT_EQ(UtilData::get_tool_nums(booster), 5);
        EXPECT_TRUE(fires(booster));
    }
}

TEST_F(BoosterShop, ShortOfGoldItOpensTheGoldShopAndFollowsThePurse)
{
    play_level(plain_level);
    // One short of the price of the bomb, so the single coin added below is just enough.
    UtilData::set_gold(199);
    tap_and_wait("bomb_btn");
    buy();
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), 0);
    EXPECT_FALSE(now().canshoot);
    EXPECT_TRUE(has("Panel_12857", "shop"));

    UtilData::add_gold(1);
    // Back closes the gold shop on top, and the fight shop below it must show the new amount
    // without being opened again.
    game->key(engine::Key::back);
    game->wait(a_moment);
    EXPECT_EQ(text("gold_fnt", "fightshop"), "200");
    buy();
    EXPECT_EQ(UtilData::get_gold(), 0);
    EXPECT_TRUE(now().canshoot);
}

TEST_F(BoosterShop, WithoutABridgeExtrasAreGrantedAtOnce)
{
    level.time = 20;
    play_level(plain_level, GameMode::time);
    tap_and_wait("addtime_btn");
    EXPECT_EQ(text("price_fnt", "fightshop"), "USD 0.49");
    buy();
    // The 20 seconds of the level plus 15 bought. The clock has lost nothing to the shop and runs
    // on from here.
    EXPECT_EQ(now().beginTime, 35);
    game->wait(1);
    EXPECT_EQ(now().beginTime, 34);

    play_level(plain_level, GameMode::sinking);
    game->wait(5);
    tap_and_wait("wave_btn");
    // Taken while the shop holds the grid, so the rise measured below comes from the wave, even
    // with the sinking that follows.
    const double height = now().current_y;
    buy();
    game->wait(1);
    EXPECT_GT(now().current_y, height + 100);
}

TEST_F(BoosterShop, AsksForOnePaymentAtATimeAndGrantsOnlyOnSuccess)
{
    with_bridge();
    play_level(plain_level);
    tap_and_wait("addball_btn");
    buy();
    // The first request is still open, so this tap must not add another. That is why one answer
    // settles it and the second pay() below throws.
    buy();
    EXPECT_EQ(game->pay("2"), "3");
    EXPECT_THROW(game->pay("1"), DriveError);
    // The answer "2" grants nothing and leaves the 30 shots. After the answer "1" there are 15
    // more, 45 in all.
    EXPECT_EQ(now().shootnum, 30);

    buy();
    game->pay("1");
    game->wait(a_moment);
    EXPECT_EQ(now().shootnum, 45);
    EXPECT_FALSE(showing("fightshop"));
    EXPECT_TRUE(now().canshoot);
}

TEST_F(BoosterShop, LateAnswerGrantsWhatWasAskedForAndResumesNothing)
{
    with_bridge();
    play_level(plain_level);
    // The answer arrives after the shop was left, once with the shop open for another item and
    // once under the pause dialog. The 15 shots must be added both times, but the window now open
    // still holds the launcher.
    for (const char* next : {"bomb_btn", "pause_btn"}) {
        SCOPED_TRACE(next);
        const int shots = now().shootnum;
        tap_and_wait("addball_btn");
        buy();
        leave();
        tap_and_wait(next);
        game->pay("1");
        game->wait(1);
        EXPECT_EQ(now().shootnum, shots + 15);
        EXPECT_FALSE(now().canshoot);
        // In the first round the shop for the bomb is still open, as the late answer was not for
        // it.
        if (showing("fightshop"))
            leave();
    }
}

TEST_F(BoosterShop, EndsWithItsLevel)
{
    with_bridge();
    play_level(plain_level);
    tap_and_wait("addball_btn");
    buy();
    // Ends the level with the payment still open. The shop has to go with it, and the answer that
    // follows must not add shots to a level that is gone.
    scene().game_over();
    game->wait(a_moment);
    EXPECT_FALSE(showing("fightshop"));
    game->pay("1");
    EXPECT_EQ(BattleManager::shootnum(), 0);
}

} // namespace
