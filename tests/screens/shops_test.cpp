/*
 * Checks what the booster store, the gold shop and the shop inside a level take and give. The
 * store is opened from the map with a known amount of gold and no boosters, so a purchase can be
 * compared as one Stock. A purchase that the gold cannot cover leaves the stock alone and opens
 * the gold shop, from which the tests find their way back.
 */
#include "screens/shop/goods.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

class Shops : public JourneyTest {
protected:
    // Gold, bombs, rainbow bubbles and iron bubbles.
    using Stock = std::array<int, 4>;

    void open_store(int gold)
    {
        reach_map([gold] {
            UtilData::set_gold(gold);
            for (const BallType booster : itemId)
                UtilData::set_tool_nums(booster, 0);
        });
        tap("home", "stroe_Item");
    }

    void tap_times(const std::string& widget, int times)
    {
        for (int count = 0; count < times; ++count)
            game->tap("store", widget);
    }

    static Stock stock()
    {
        return {UtilData::get_gold(), UtilData::get_tool_nums(BallType::bomb), UtilData::get_tool_nums(BallType::dyer),
                UtilData::get_tool_nums(BallType::iron)};
    }
};

TEST_F(Shops, TheStoreSellsAQuantityDownToTheLastCoin)
{
    // The quantity stops at 1 on the way down, so six additions make 7, at 40 each: 280 of the
    // 390, leaving 110. One iron at 60 and one bomb at 50 then use up the rest.
    open_store(390);
    tap_times("row_2/sub_btn", 2);
    tap_times("row_2/add_btn", 6);
    EXPECT_EQ(text("store", "row_2/priceLabel"), "280");
    tap("store", "row_2/getItem");
    EXPECT_EQ(stock(), (Stock{110, 0, 7, 0}));
    EXPECT_EQ(text("store", "row_2/num_fnt"), "1");
    EXPECT_EQ(text("store", "row_2/numsLabel"), "7");

    tap("store", "row_3/getItem");
    tap("store", "row_1/getItem");
    EXPECT_EQ(stock(), (Stock{0, 1, 7, 1}));
    EXPECT_EQ(text("store", "balance"), "0");

    // From 1, these additions would reach 1002, but the quantity stops at 1000, at 60 each.
    tap_times("row_3/add_btn", 1001);
    EXPECT_EQ(text("store", "row_3/priceLabel"), "60000");
}

TEST_F(Shops, ShortOfGoldTheStoreOpensTheGoldShopAndKeepsItsQuantities)
{
    // Two bombs cost 100, one more than there is. The gold shop adds 160, and the store still
    // holds the quantity 2: 259 less 100 leaves 159.
    open_store(99);
    tap("store", "row_1/add_btn");
    tap("store", "row_1/getItem");
    EXPECT_EQ(stock(), (Stock{99, 0, 0, 0}));
    EXPECT_FALSE(has("shop", "tipsLable"));
    tap("shop", "row_1/getItem");
    tap("shop", "backItem");
    EXPECT_EQ(text("store", "balance"), "259");
    tap("store", "row_1/getItem");
    EXPECT_EQ(stock(), (Stock{159, 2, 0, 0}));
}

TEST_F(Shops, AStoreThatTheMapClosesDoesNotBringTheMapBack)
{
    open_store(0);
    tap("store", "row_1/getItem");
    // The gold shop hands the back key to the map, under the store.
    press_back();
    press_back(curtain_seconds);
    EXPECT_EQ(game->windows(), Windows{"load"});
}

TEST_F(Shops, PacksHaveATabOfTheirOwn)
{
    open_store(750);
    tap("store", "pack_check");
    EXPECT_EQ(text("store", "scrollview_packs/row_3/infoLabel"), "Bomb x 3\nIron x 3\n");
    // A tap on the selected tab leaves its list in view.
    tap("store", "pack_check");
    // The packs cost 220, 250 and 280, together the whole 750. The fourth purchase finds no gold,
    // leaves the stock as it is and opens the gold shop.
    const std::pair<std::string, Stock> packs[] = {
        {"row_1", {530, 3, 3, 0}}, {"row_2", {280, 3, 6, 3}}, {"row_3", {0, 6, 6, 6}}, {"row_1", {0, 6, 6, 6}}};
    for (const auto& [row, after] : packs) {
        tap("store", "scrollview_packs/" + row + "/getItem");
        EXPECT_EQ(stock(), after) << row;
    }
    tap("shop", "backItem");
    tap("store", "closeItem");

    // Opened anew, the store is back on its tools tab, and 50 buys exactly one bomb.
    UtilData::set_gold(50);
    tap("home", "stroe_Item");
    tap("store", "scrollview_tools/row_1/getItem");
    EXPECT_EQ(stock(), (Stock{0, 7, 6, 6}));
}

TEST_F(Shops, InALevelTheGoldShopSaysThatGoldIsShortOnlyWhenItIs)
{
    constexpr int bombs = 1;
    start().level(easy_level(30));
    UtilData::set_gold(0);
    game->enter(30);
    wait_for_launcher();
    game->show("fightshop", bombs);
    game->wait(slide_seconds);
    tap("fightshop", "buy_btn");
    EXPECT_TRUE(has("shop", "tipsLable"));
    // Back must return to the level's own shop, without bringing up the map.
    press_back();
    EXPECT_FALSE(showing("shop"));
    EXPECT_FALSE(showing("home"));
    tap("fightshop", "gold_btn");
    EXPECT_FALSE(has("shop", "tipsLable"));
}

} // namespace
