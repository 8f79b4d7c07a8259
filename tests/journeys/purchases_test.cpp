// Everything that the screens sell for money, bought through real touches.
#include "support/journey_test.h"

using namespace bw;

namespace {

struct Purchase {
    const char* window;
    // The way in from the map, the paid button and the way out.
    const char *opener_window, *opener, *button, *closer;
    const char *price_label, *price, *pay_code;
    // What the record holds after one purchase by a player with no gold and four lives.
    const char* key;
    engine::Store::Value value;
};

// The printed form also becomes the name of the test, such as "shop_13". GoogleTest accepts only
// letters, digits and underscores there and wants no name twice, so pay codes have to differ
// within a window.
void PrintTo(const Purchase& purchase, std::ostream* out)
{
    *out << purchase.window << '_' << purchase.pay_code;
}

class Purchases : public JourneyTest, public testing::WithParamInterface<Purchase> {
protected:
    // The bridge option has to be set before the game starts. `before` is read after the gold and
    // lives are stored, so that a difference from it shows the purchase alone.
    void reach_offer(bool bridge)
    {
        options.bridge = bridge;
        reach_map([] {
            UtilData::set_gold(0);
            UtilData::set_life(4);
        });
        before = game->get(goods.key);
        tap(goods.opener_window, goods.opener);
    }

    bool granted_once() const { return game->get(goods.key) == goods.value; }
    // Two empty optionals are equal, so a key that is missing both before and after counts as
    // nothing granted too.
    bool nothing_granted() const { return game->get(goods.key) == before; }

    const Purchase& goods = GetParam();
    std::optional<engine::Store::Value> before;
};

// Prices are compared letter by letter: the vip window writes a space after USD, the others do
// not. The lives row ends with 9, the four lives held before plus five.
const Purchase purchases[] = {
    {"shop", "user", "gold_Item", "row_1/getItem", "backItem", "row_1/priceLabel", "USD0.49", "1", "bubblegold", 160},
    {"shop", "user", "gold_Item", "row_2/getItem", "backItem", "row_2/priceLabel", "USD1.29", "13", "bubblegold", 600},
    {"shop", "user", "gold_Item", "row_3/getItem", "backItem", "row_3/priceLabel", "USD2.99", "16", "bubblegold", 1200},
    {"shop", "user", "gold_Item", "row_4/getItem", "backItem", "row_4/priceLabel", "USD4.99", "18", "bubblegold", 3200},
    {"buypower", "user", "power_Item", "getItem", "backItem", "goldLabel", "USD1.29", "14", "bubblelife", 9},
    {"vip", "home", "vip_btn", "row_1/getItem", "backItem", "row_1/goldLabel", "USD 4.99", "19", "vip_1", "20270115:0"},
    {"vip", "home", "vip_btn", "row_2/getItem", "backItem", "row_2/goldLabel", "USD 2.99", "17", "vip_2", "20270115:0"},
    {"vip", "home", "vip_btn", "row_3/getItem", "backItem", "row_3/goldLabel", "USD 1.99", "15", "vip_3", "20270115:0"},
};

INSTANTIATE_TEST_SUITE_P(Each, Purchases, testing::ValuesIn(purchases), testing::PrintToStringParamName());

TEST_P(Purchases, IsGrantedAtOnceWithoutABridgeAndOutlastsARestart)
{
    reach_offer(false);
    EXPECT_EQ(text(goods.window, goods.price_label), goods.price);
    tap(goods.window, goods.button);
    // The restart shows that the purchase is in the record and not just in the running game.
    start();
    EXPECT_TRUE(granted_once());
}

TEST_P(Purchases, WaitsForTheBridgeAndCanBeTriedAgainAfterARefusal)
{
    reach_offer(true);
    for (const char* refusal : {"0", "2"}) {
        // Two taps may leave one request only. The first pay answers it and returns its code, the
        // second finds nothing to answer and throws. The next round shows that a refusal frees the
        // button again.
        tap(goods.window, goods.button);
        tap(goods.window, goods.button);
        EXPECT_EQ(game->pay(refusal), goods.pay_code);
        EXPECT_THROW(game->pay("1"), DriveError) << "the second tap made a request";
        EXPECT_TRUE(nothing_granted());
    }
    tap(goods.window, goods.button);
    game->pay("1");
    EXPECT_TRUE(granted_once());
}

TEST_P(Purchases, IsGrantedByALateAnswerThatLeavesTheNextDialogAlone)
{
    reach_offer(true);
    tap(goods.window, goods.button);
    tap(goods.window, goods.closer);
    tap("home", "sett_Item");
    game->pay("1");
    EXPECT_TRUE(granted_once());
    // The key has to find the settings dialog still open. Had the late answer closed it, the key
    // would have acted on the map.
    press_back();
    EXPECT_EQ(game->windows(), just_the_map);
}

using Buying = JourneyTest;

TEST_F(Buying, EachAnswerGrantsThePackThatWasAskedFor)
{
    options.bridge = true;
    reach_map([] { UtilData::set_gold(0); });
    tap("user", "gold_Item");
    tap("shop", "row_4/getItem");
    // Row 4 still waits for its answer, so this tap makes no request. Once the shop has been
    // closed and opened again, row 1 can ask as well: the answers go to 18 and then to 1, and 3200
    // + 160 makes 3360.
    tap("shop", "row_2/getItem");
    press_back();
    tap("user", "gold_Item");
    tap("shop", "row_1/getItem");

    EXPECT_EQ(game->pay("1"), "18");
    EXPECT_EQ(UtilData::get_gold(), 3200);
    EXPECT_EQ(game->pay("1"), "1");
    game->wait(1);
    EXPECT_EQ(text("shop", "balance"), "3360");
    EXPECT_EQ(text("user", "gold_lable"), "3360");
}

TEST_F(Buying, LivesOverTheStartDialogLetTheLevelBegin)
{
    reach_map([this] {
        game->level(easy_level(1));
        UtilData::set_life(0);
    });
    tap("home", "marker_1");
    tap("start", "contineItem");
    // The second tap meets a closing dialog.
    tap("buypower", "getItem", 0.05);
    tap("buypower", "getItem");
    // Five and not ten: the second tap buys nothing more.
    EXPECT_EQ(UtilData::get_life(), 5);
    EXPECT_FALSE(showing("buypower"));

    tap("start", "contineItem", curtain_seconds);
    wait_for_launcher();
    EXPECT_EQ(UtilData::get_life(), 4);
}

} // namespace
