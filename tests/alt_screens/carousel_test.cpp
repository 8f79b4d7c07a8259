/*
 * Drives a row of map cards by touches and checks where the cards come to rest, which one is
 * chosen and when a tap opens the shop. The fixture stores a record for map 1, builds the carousel
 * and puts it on the UI layer. Swipes act at once, while the glide needs step(). What the shop was
 * told is read back from its noting window, and the lives left show whether an entry was paid for.
 */
#include "alt_screens/carousel/customs_layer.h"
#include "alt_screens/older_game_test.h"

namespace bw {
namespace {

// The resting place of the chosen card, and so the point where a tap hits it.
constexpr Vec2 middle{320, 1136.f / 3};

class Carousel : public OlderGameTest {
protected:
    // The record is stored before init(), and only map 1 is opened, so card 2 stands for a closed
    // one.
    Carousel()
    {
        older_game().maps[1] = {.score = 900, .stars = 5, .open = true};
        carousel.init();
        carousel.addChild(*LayerManager::get_layer_ui());
    }

    void swipe(Vec2 from, float distance)
    {
        touch(TouchPhase::began, from);
        touch(TouchPhase::moved, from + Vec2{distance, 0});
        touch(TouchPhase::ended, from + Vec2{distance, 0});
    }

    // Keys count from one, as the maps do, while cards() counts from zero.
    const Node& card(int key) const { return *carousel.cards().at(key - 1)->view; }

    CustomsLayer carousel;
};

TEST_F(Carousel, ACardShowsItsRecord)
{
    const customsItem& first = *carousel.cards()[0];
    EXPECT_EQ(first.view->get<Label>("score")->text(), "900");
    // Five stars are drawn as two full ones and a half.
    EXPECT_EQ(shown(first, "full_star"), 2);
    EXPECT_EQ(first.view->get("half_star")->position(), Vec2(338, 36));
    EXPECT_EQ(shown(first, "closeimage"), 0);
    EXPECT_EQ(shown(*carousel.cards()[1], "closeimage"), 1);
}

TEST_F(Carousel, TheNearestCardGlidesToTheMiddleAndGrows)
{
    EXPECT_EQ(card(4).scale().x, 0.8f);
    swipe({320, 900}, -600);
    EXPECT_EQ(card(1).position().x, 320) << "a swipe above the row moves nothing";

    // Card 4 starts at 320 + 3 * 616, so this swipe leaves it at 345. Each step glides it by up to
    // 20: first to 325, then exactly to 320.
    swipe(middle, -3 * 616 + 25);
    EXPECT_EQ(carousel.chosen()->Num, 4);
    step();
    EXPECT_EQ(card(4).position().x, 325);
    step();
    EXPECT_EQ(card(4).position(), middle);
    EXPECT_EQ(card(4).scale().x, 1);
    EXPECT_EQ(card(5).position().x, 320 + 616);
}

TEST_F(Carousel, OnlyATapOnAnOpenCardWithALifeLeftOpensTheShop)
{
    older_game().setUserFightLife(0);
    tap(middle);
    older_game().setUserFightLife(2);
    tap({20, middle.y});
    // A drag of 11 is no longer a tap, while the drag of 10 further down still is.
    swipe(middle, 11);
    swipe(middle, -616);
    step(5);
    tap(middle);
    EXPECT_EQ(window("shop").asked, "");

    swipe(middle, 616);
    swipe(middle, 10);
    EXPECT_TRUE(GameUIManager::is_showing("shop"));
    EXPECT_EQ(window("shop").asked, "map 1;type 1;");
    // The shop's opening already took one of the two lives; a second tap must not take another.
    tap(middle);
    step();
    EXPECT_EQ(older_game().getUserFightLife(), 1) << "the carousel has gone";
}

TEST_F(Carousel, ACardWithATapHandlerKeepsItsTapsFromTheRow)
{
    customsItem& first = *carousel.cards()[0];
    int taps = 0;
    first.setTouchClickFun([&](AbstractNode&) { ++taps; });
    first.registerScriptTapHandler();
    tap(middle);
    EXPECT_FALSE(GameUIManager::is_showing("shop"));
    first.unregisterScriptTapHandler();
    tap(middle);
    EXPECT_TRUE(GameUIManager::is_showing("shop"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Carousel, AShopThatCannotTakeTheMapCostsNoLife)
{
    // A plain Dlgbase lacks the map interface, so the hand-over fails with one fault before a life
    // is spent.
    GameUIManager::window_registry()["shop"] = Dlgbase::create<>;
    older_game().setUserFightLife(2);
    tap(middle);
    EXPECT_EQ(take_faults(), 1);
    EXPECT_EQ(older_game().getUserFightLife(), 2);
}

} // namespace
} // namespace bw
