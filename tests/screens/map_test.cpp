/*
 * Drives the map through taps and stored progress: markers, gates between chapters, the hand, the
 * message box and the top bar. reach_map can take a function that sets UtilData, and the map is
 * then expected to show what was stored, at the right chapter and scrolled to the right marker.
 * The gate and the arrow onwards lie at the top of a chapter, so tests scroll up before tapping
 * them.
 */
#include "engine/render/texture_cache.h"
#include "screens/map/chapters.h"
#include "screens/map/home.h"
#include "screens/map/message_box.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

class Map : public JourneyTest {
protected:
    static yq_Home& home() { return *GameUIManager::find_window<yq_Home>("home"); }
    static std::string marker(int level) { return "marker_" + std::to_string(level); }

    // Tells whether the widget's centre lies on the screen, since a marker can be shown on the map
    // and still be scrolled out of sight.
    bool in_view(const std::string& widget) const
    {
        return Rect::of(screen_size).contains(game->widget("home", widget).box.centre());
    }

    void scroll_to_top()
    {
        home().uptoTop();
        game->wait(slide_seconds);
    }
};

TEST_F(Map, MarkersShowTheModeTheStarsAndWhatIsLocked)
{
    reach_map([this] {
        for (const GameMode mode : {GameMode::shots, GameMode::time, GameMode::sinking}) {
            // The mode's number doubles as the level's, so levels 1, 2 and 3 take shots, time and
            // sinking in turn.
            BattleConfig level = easy_level(static_cast<int>(mode));
            level.gamemode = mode;
            game->level(level);
        }
        store_wins(4, 2);
        // Four wins at 2 stars make 8; taking away those of level 3 leaves the 6 of "6/36". It
        // also locks level 4, whose own stored stars must then stay hidden.
        UtilData::set_tower_stars(3, 0);
    });
    for (const char* shown : {"marker_1/limit_Item", "marker_1/star_2", "marker_2/time_Item", "marker_3/standard_Item",
                              "marker_4/no_Item", "marker_0/lock_Item"})
        EXPECT_TRUE(has("home", shown)) << shown;
    for (const char* hidden : {"marker_1/star_3", "marker_1/no_Item", "marker_3/star_1", "marker_4/star_1", "up_arrow",
                               "down_arrow", "task_Item", "addfriendItem", "Button_facebook"})
        EXPECT_FALSE(has("home", hidden)) << hidden;
    EXPECT_EQ(text("home", "toll_label"), "6/36");
}

TEST_F(Map, EveryLevelCanBeTappedAsSoonAsItIsTheNextToWin)
{
    reach_map();
    for (int level = 1; level <= tower_count; ++level) {
        // Wins up to the level before make this one the next to win, and setdata brings up its
        // chapter without a trip through the title.
        store_wins(level - 1);
        home().setdata(chapter_of(level));
        game->wait(0.2);
        tap("home", marker(level));
        ASSERT_TRUE(showing("start")) << level;
        EXPECT_EQ(text("start", "level_label"), std::to_string(level));
        press_back();
    }
    EXPECT_FALSE(has("home", "up_arrow"));
}

TEST_F(Map, StarsOpenTheGateAndTheChapterButton)
{
    reach_map([] {
        store_wins(12);
        // Eleven levels at 3 stars and one at 2 make 35, one short of the 36 that open the gate,
        // so the tap on the second chapter must change nothing.
        UtilData::set_tower_stars(1, 2);
    });
    tap("home", "level_2_Item");
    EXPECT_TRUE(has("home", "marker_1") && has("home", "marker_0"));
    EXPECT_FALSE(game->widget("home", "level_2_Item").touchable);

    reach_map([] { store_wins(12); });
    EXPECT_TRUE(in_view("marker_13"));
    EXPECT_FALSE(game->widget("home", "level_3_Item").touchable);
    tap("home", "level_1_Item");
    EXPECT_FALSE(has("home", "marker_0"));

    scroll_to_top();
    // The change of chapter takes longer than 0.95 seconds: the old markers still stand then, and
    // 1.1 seconds later the new ones do.
    tap("home", "preItem", 0.95);
    EXPECT_TRUE(has("home", "marker_12"));
    game->wait(1.1);
    EXPECT_TRUE(in_view("marker_13"));
    EXPECT_EQ(game->windows(), just_the_map);
}

TEST_F(Map, TheHandStandsOverTheNextLevelAndOnlyInItsChapter)
{
    reach_map([] { store_wins(11, 1); });
    const Vec2 offset = game->widget("home", "hand").box.centre() - game->widget("home", "marker_12").box.centre();
    EXPECT_NEAR(offset.x, 80, 0.1);
    EXPECT_NEAR(offset.y, 177.5, 7.6) << "170, and up to 15 more in a hop";
    EXPECT_NEAR(home().get<ScrollView>("ScrollView_9237")->percent(), 100. / 12, 0.01);

    // Twelve stars do not open the gate. Level 13 comes next but lies beyond it, so the hand has
    // no marker here to point at.
    reach_map([] { store_wins(12, 1); });
    EXPECT_TRUE(in_view("marker_1")) << "the gate is shut";
    EXPECT_FALSE(has("home", "hand"));
    scroll_to_top();
    tap("home", "lock_Item");
    EXPECT_EQ(game->windows(), just_the_map) << "this gate has nothing to say";
}

TEST_F(Map, SaysWhyTheRoadGoesNoFurther)
{
    reach_map([] {
        store_wins(24);
        // Level 12 has no star although later levels are won, so the arrow out of the first
        // chapter must name the missing star as the reason.
        UtilData::set_tower_stars(12, 0);
    });
    scroll_to_top();
    tap("home", "marker_0");
    EXPECT_EQ(text("msg", "infoLable"), text_row(yq_MessgeBox::more_to_come_text).string);
    press_back();

    tap("home", "level_1_Item");
    scroll_to_top();
    tap("home", "up_arrow");
    EXPECT_EQ(text("msg", "infoLable"), text_row(yq_MessgeBox::last_level_needs_star_text).string);
    EXPECT_FALSE(has("msg", "getItem") || has("msg", "tipsLabel"));
    tap("msg", "close_Item");

    press_back(curtain_seconds);
    EXPECT_EQ(game->windows(), Windows{"load"}) << "the box gave the back key back";
}

TEST_F(Map, AMessageBoxWithoutACloseFunctionStillObeysTheBackKey)
{
    reach_map();
    int confirmations = 0;
    yq_MessgeBox::tell(yq_MessgeBox::more_to_come_text);
    // An empty close function takes the close button away. Confirming runs its own function but
    // leaves the box up, so the back key is the way out.
    GameUIManager::find_window<yq_MessgeBox>("msg")->set_data(1, 2, {}, [&] { ++confirmations; });
    game->wait(slide_seconds);
    EXPECT_FALSE(has("msg", "close_Item"));

    tap("msg", "getItem");
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(showing("msg"));
    press_back();
    EXPECT_EQ(game->windows(), just_the_map);
}

TEST_F(Map, TheTopBarShowsTheCountsFromTheFirstFrameOfTheMap)
{
    start();
    UtilData::set_awradDaily_open(1, true);
    wait_for("load");
    game->tap("load", "getItem");
    // Stops as soon as the bar is showing, so the labels are read before a later refresh could
    // correct them.
    wait_until([this] { return showing("user"); });
    EXPECT_EQ(text("user", "power_lable"), "MAX");
    EXPECT_EQ(text("user", "gold_lable"), "100");
}

TEST_F(Map, TheMapMadeWhileTheTitleWaitsShowsWhatHoldsWhenItComes)
{
    start();
    wait_for("load");
    game->wait(2);
    ASSERT_NE(GameUIManager::find_window("home"), nullptr) << "the map is made ahead";
    EXPECT_EQ(game->windows(), std::vector<std::string>{"load"});

    // These change after the map was made, so values fixed at that time would be out of date: 100
    // and 7 make 107.
    UtilData::add_gold(7);
    UtilData::set_life(2);
    UtilData::set_tower_stars(1, 3);
    game->tap("load", "getItem");
    wait_until([this] { return showing("user"); });
    EXPECT_EQ(text("user", "power_lable"), "2");
    EXPECT_EQ(text("user", "gold_lable"), "107");
    EXPECT_TRUE(showing("award")) << "the daily award is due on a first start";
    EXPECT_TRUE(has("home", "marker_1/star_3"));
    EXPECT_TRUE(has("home", "hand"));
}

TEST_F(Map, TheMapsSkyAndTheFieldsPicturesOutlastTheScreensThatShowThem)
{
    // The map's pictures are looked for during the level and the field's back on the map, so that
    // neither crossing has to load them again.
    const auto cached = [](const char* path) { return engine::textures().contains(path); };
    reach_map([this] { game->level(easy_level(1)); });
    start_level(1);
    EXPECT_TRUE(cached("CUI/yq_resouces/colud/01.png"));
    EXPECT_TRUE(cached("CUI/yq_resouces/set/hand.png"));

    tap("fight", "pause_btn");
    tap("pause", "levelItem", curtain_seconds);
    ASSERT_EQ(game->windows(), just_the_map);
    for (const char* field : {"CUI/images/battleBg.jpg", "CUI/images/box1.png", "CUI/images/deadline.png"})
        EXPECT_TRUE(cached(field)) << field;
}

TEST_F(Map, TheTopBarOffersLivesOnlyBelowTheLimitOfTheDay)
{
    reach_map([] { UtilData::set_life(6); });
    EXPECT_EQ(text("user", "power_lable"), "MAX");
    tap("user", "power_Item");
    EXPECT_EQ(game->windows(), just_the_map);

    // Without a card 6 lives are past the limit and read as MAX. The diamond card raises the
    // limit, so the same 6 show as a number and more can be bought.
    UtilData::set_vip_type(VipCard::diamond, UtilData::get_current_date(), 0);
    UtilData::add_gold(5);
    game->wait(1);
    EXPECT_EQ(text("user", "power_lable"), "6");
    EXPECT_EQ(text("user", "gold_lable"), "105");
    tap("user", "power_Item");
    EXPECT_TRUE(showing("buypower"));
}

} // namespace
