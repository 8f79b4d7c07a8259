// What no player can reach: the controls that are switched off, and the operations that have none.
#include "screens/map/home.h"
#include "screens/map/message_box.h"
#include "screens/shop/lives_shop.h"
#include "shell/platform.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

class HiddenControls : public JourneyTest {
protected:
    static yq_Home& home() { return *GameUIManager::find_window<yq_Home>("home"); }

    // Enables the switched-off button for one tap and disables it afterwards, so the check that
    // the player cannot see it holds on the next call too. The wait lets the window finish sliding
    // in before the tap.
    void uncover_and_tap(const std::string& window, const std::string& button)
    {
        game->show(window);
        game->wait(slide_seconds);
        EXPECT_FALSE(has(window, button));
        const WidgetPtr widget = GameUIManager::find_window(window)->get(button);
        widget->set_enabled(true);
        tap(window, button);
        widget->set_enabled(false);
    }
};

TEST_F(HiddenControls, FreeGoodsNeedAnAdvertExceptOnTheBetaFlavour)
{
    using Owned = std::pair<int, int>;
    const auto ask = [this] {
        UtilData::set_gold(0);
        UtilData::set_life(0);
        uncover_and_tap("shop", "freeItem");
        // The tap and this direct call make one request apiece; together they cover gold and
        // lives, hence both 200 and 5 on the beta flavour.
        yq_buyPower::freeFunc();
    };
    const auto owned = [] { return Owned(UtilData::get_gold(), UtilData::get_life()); };
    reach_map();
    ask();
    EXPECT_EQ(owned(), Owned(0, 0));
    Platform_Id::tag() = Platform_ZRKA::beta;
    ask();
    EXPECT_EQ(owned(), Owned(200, 5));

    options.bridge = true;
    reach_map();
    // This bridge answers with the request's code, "1", as the amount.
    for (const auto& [result, goods] : {std::pair("2", Owned(0, 0)), std::pair("1", Owned(1, 5))}) {
        ask();
        // Two requests stand open after one ask, so two answers are needed. An answer of "2"
        // grants nothing; "1" adds the echoed amount of 1 gold and fills the lives to 5.
        game->pay(result);
        game->pay(result);
        EXPECT_EQ(owned(), goods);
    }
    EXPECT_EQ(log.count("sponsor"), 2);
    EXPECT_EQ(log.count("applovin"), 2);
}

TEST_F(HiddenControls, ASponsorFillsTheLivesOneRequestAtATime)
{
    reach_map([] { UtilData::set_life(1); });
    home().life_func();
    EXPECT_EQ(UtilData::get_life(), 1) << "there is no bridge";
    Platform_Id::tag() = Platform_ZRKA::beta;
    home().life_func();
    EXPECT_EQ(UtilData::get_life(), 5);

    options.bridge = true;
    reach_map([] { UtilData::set_life(1); });
    for (const auto& [result, lives] : {std::pair("0", 1), std::pair("1", 5)}) {
        home().life_func();
        // The second call finds a request already open and adds none, so a further answer has
        // nothing to meet and throws. The round with "0" also shows that a refusal leaves room for
        // the next request.
        home().life_func();
        game->pay(result);
        EXPECT_THROW(game->pay("1"), DriveError);
        EXPECT_EQ(UtilData::get_life(), lives);
    }
}

TEST_F(HiddenControls, TheSocialPageNeedsAPhoneAndPaysForTheFirstVisit)
{
    for (const bool bridge : {false, true}) {
        options.bridge = bridge;
        reach_map([] { UtilData::set_gold(0); });
        uncover_and_tap("home", "Button_sociality");
        tap("home", "Button_facebook");
        tap("home", "Button_facebook");
        // With a bridge two taps open the page twice but pay 200 once; without one there is
        // neither page nor pay.
        EXPECT_EQ(log.count("OpenWebURL"), bridge ? 2 : 0);
        EXPECT_EQ(UtilData::get_gold(), bridge ? 200 : 0);
    }
    // Going out to the title and back in must fold the panel away again.
    press_back(curtain_seconds);
    leave_title();
    EXPECT_FALSE(has("home", "socialityBg"));
}

TEST_F(HiddenControls, TheFriendsButtonAndTheShopsCrownOpenTheirDialogs)
{
    reach_map();
    uncover_and_tap("home", "addfriendItem");
    EXPECT_EQ(text("msg", "infoLable"), text_row(yq_MessgeBox::more_to_come_text).string);
    press_back();
    uncover_and_tap("shop", "vip_Item");
    EXPECT_TRUE(showing("vip"));
}

} // namespace
