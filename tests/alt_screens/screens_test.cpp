/*
 * Plays through the alternative map and dialogs as a user would, in a game whose usual windows are
 * replaced by register_alt_windows(). Most tests first reach the map with a chosen number of wins,
 * then tap named widgets and check the windows, the level entered and the stored values. Dialogs
 * that belong to a battle are shown over a paused level with a known score. Waits matter
 * throughout, because a dialog acts only once its closing is over, and some checks fall on purpose
 * in the middle of it.
 */
#include "alt_screens/alt_windows.h"
#include "alt_screens/carousel/customs_item.h"
#include "alt_screens/dialogs/awards_daily.h"
#include "alt_screens/map/dlghome.h"
#include "battle/scenes/battle_scene.h"
#include "levels/catalogue.h"
#include "support/journey_test.h"
#include "support/wall_clock.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

using testing::ElementsAre;

class AltScreens : public JourneyTest {
protected:
    // The set-up is handed to reach_map() as a function, with the number of wins copied into it.
    void reach_alt_map(int levels_won = 0)
    {
        reach_map([levels_won] {
            register_alt_windows();
            store_wins(levels_won);
        });
    }

    // Dereferences what it finds, so the map must have been opened before.
    static Dlghome& home() { return *GameUIManager::find_window<Dlghome>("home"); }

    // The score is written after the level is entered, and the battle is paused so that play does
    // not change it. A dialog that starts a level afresh can then be told by a score of 0.
    void show_over_level(const std::string& dialog, int level)
    {
        game->enter(level);
        BattleManager::battle()->pause(true);
        BattleManager::score() = 1230;
        game->show(dialog);
        game->wait(0.2);
    }
};

TEST_F(AltScreens, TheMapLeadsThroughTheLiveDialogsIntoALevelAndBack)
{
    reach_alt_map();
    game->level(easy_level(1));
    // The second chapter is locked, yet the markers inside the first open whatever has been won.
    EXPECT_FALSE(game->widget("home", "level_2_Item").touchable);
    tap("home", "marker_2/no_Item");
    EXPECT_EQ(text("start", "level_label"), "2") << "an unreached level opens too";
    press_back();

    start_level(1);
    EXPECT_FALSE(showing("user"));
    shoot_until("result");
    game->wait(5);
    tap("result", "closeItem", curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_TRUE(has("home", "marker_1/star_3"));
}

TEST_F(AltScreens, TheMapBuildsAnyChapterAndItsArrowsChangeIt)
{
    reach_alt_map();
    // Each chapter holds 12 levels, so its first marker is 12 * (chapter - 1) + 1. Down from
    // chapter 5 leads to chapter 4 and marker 37, and up from chapter 4 to chapter 5 and marker
    // 49.
    home().level_func(5);
    game->wait(0.2);
    tap("home", "down_arrow");
    EXPECT_TRUE(has("home", "marker_37"));

    home().preBigLevel(4);
    home().uptoTop();
    game->wait(0.2);
    tap("home", "up_arrow");
    EXPECT_TRUE(has("home", "marker_49"));

    home().is_lock = true;
    home().preBigLevel(5);
    home().uptoTop();
    game->wait(0.2);
    tap("home", "up_arrow");
    EXPECT_TRUE(showing("msg"));
    EXPECT_TRUE(has("home", "marker_49")) << "a locked arrow leads nowhere";
    home().showLimitTips();
    EXPECT_TRUE(showing("limittips"));
}

TEST_F(AltScreens, AnotherShowOpensTheChaptersThatTheStarsHaveEarned)
{
    reach_alt_map(11);
    // Counted before the map is shown again, so that any part added by a further show is noticed.
    const std::size_t parts = home().view->children().size();
    // With 11 levels won, the stars of level 12 decide: two leave the second chapter shut and
    // three open it.
    for (const int stars : {2, 3}) {
        UtilData::set_tower_stars_score(12, stars, 1);
        game->show("home");
        EXPECT_EQ(game->widget("home", "level_2_Item").touchable, stars == 3);
    }
    EXPECT_EQ(home().view->children().size(), parts) << "clouds do not pile up";
    tap("home", "level_2_Item");
    EXPECT_TRUE(has("home", "marker_13"));
    EXPECT_TRUE(has("home", "hand"));
}

TEST_F(AltScreens, TheMapsButtonsOpenTheirWindows)
{
    reach_alt_map();
    // Only the first pair names its type, and the braced ones after it take that over.
    for (const auto& [button, window] :
         {std::pair{"sett_Item", "set"}, {"title_Item", "title"}, {"addfriendItem", "msg"}, {"vip_btn", "vip"}}) {
        tap("home", button);
        EXPECT_TRUE(showing(window)) << button;
        GameUIManager::hide_window(window);
        game->wait(curtain_seconds);
        EXPECT_EQ(game->windows(), just_the_map) << button;
    }
    // The first tap unfolds the buttons and the second folds them again.
    for (const bool unfolded : {true, false}) {
        tap("home", "Button_sociality");
        EXPECT_EQ(has("home", "Button_facebook"), unfolded);
    }
}

TEST_F(AltScreens, TheEndlessButtonStartsARunForOneLife)
{
    reach_alt_map(9);
    EXPECT_FALSE(has("home", "task_Item")) << "a built chapter asks for 24 levels";
    game->show("home");
    // The place is kept, so the second of two quick taps lands there whatever the first has done
    // to the button.
    const Vec2 button = game->widget("home", "task_Item").box.centre();

    UtilData::set_life(0);
    game->tap(button);
    wait_for("buypower");
    press_back(2 * slide_seconds);

    UtilData::set_life(3);
    game->tap(button);
    // Two taps in a row must cost one life, from 3 to 2, and start one run.
    game->tap(button);
    game->wait(1);
    EXPECT_EQ(UtilData::get_life(), 2);
    EXPECT_TRUE(BattleManager::isUnlimit());
    EXPECT_THAT(game->windows(), ElementsAre("fight"));
}

TEST_F(AltScreens, TheLostDialogEndsTheBattleAtOnceAndShowsTheMapOnceClosed)
{
    reach_alt_map();
    UtilData::set_language(Language::chinese);
    show_over_level("lost", 7);
    EXPECT_EQ(text("lost", "point_fnt"), "关卡 7");
    EXPECT_EQ(text("lost", "score_fnt"), "分数:1230");
    tap("lost", "restar_btn", 0.2);
    EXPECT_EQ(BattleManager::score(), 0);

    show_over_level("lost", 7);
    // Checked halfway through the closing: the battle has already ended, but the dialog still
    // shows and the map comes only after the next wait.
    press_back(0.1);
    EXPECT_FALSE(game->battle());
    EXPECT_THAT(game->windows(), ElementsAre("lost"));
    game->wait(0.1);
    EXPECT_EQ(game->windows(), just_the_map);
}

TEST_F(AltScreens, TheWinDialogAndTheStartPanelEnterTheirLevelsOnce)
{
    reach_alt_map();
    const struct {
        const char *dialog, *button;
        int level;
    } cases[] = {{"win", "next_btn", 8}, {"win", "restar_btn", 7}, {"mainUI", "Button_2", 1}};
    for (const auto& [dialog, button, level] : cases) {
        show_over_level(dialog, 7);
        tap(dialog, button, 0.1);
        // The second tap falls while the dialog may still be closing. From level 7 the next button
        // must lead to 8, not on to 9.
        tap(dialog, button, 0.5);
        EXPECT_EQ(BattleManager::battleId(), level) << button;
        EXPECT_EQ(BattleManager::score(), 0) << button;
    }
    // The last level of the catalogue has nothing after it, so its dialog has no next button.
    show_over_level("win", data_battleConfigs().rbegin()->first);
    EXPECT_EQ(text("win", "score_fnt"), "1230");
    EXPECT_FALSE(has("win", "next_btn"));
}

TEST_F(AltScreens, AShowCallsOffTheClosingOfADialog)
{
    reach_alt_map();
    show_over_level("win", 7);
    tap("win", "next_btn", 0.1);
    // Shown again 0.1 seconds after the tap, the dialog must drop the pending step to level 8. The
    // later tap proves that the button still works.
    game->show("win");
    game->wait(0.5);
    EXPECT_EQ(BattleManager::battleId(), 7);
    tap("win", "next_btn");
    EXPECT_EQ(BattleManager::battleId(), 8);
}

TEST_F(AltScreens, ACardEntersTheFirstLevelOfItsMap)
{
    start();
    // The second map starts after the 12 levels of the first, at 13.
    customsItem::create("map2", "haitan", 0, 0, 2)->CallBackFun();
    ASSERT_TRUE(game->battle());
    EXPECT_EQ(BattleManager::battleId(), 13);
}

TEST_F(AltScreens, TheOlderAwardFollowsTheStreak)
{
    reach_alt_map();
    const LoginSlots week{20270101, 20270102, 20270103, 20270104, 20270105, 20270106, 20270107};
    const struct {
        LoginSlots slots;
        DayNumber today;
        // The expected day of the streak and its award; bombs default to none.
        int day, gold, iron, bombs = 0;
    } cases[] = {
        {{20261230, 20261231}, 20270101, 3, 50, 0},
        {{20270101, 20270102}, 20270102, 2, 20, 0},
        {{20270101, 20270102}, 20270104, 1, 10, 0},
        {{20270101, 20270102}, 20270101, 1, 10, 0},
        {{20270101, 20270102, 20270103}, 20270104, 4, 0, 0, 2},
        {{20270101, 20270102, 20270103}, 20270102, 1, 10, 0},
        {week, 20270107, 7, 0, 5},
        {week, 20270108, 1, 10, 0},
        {{}, 20270101, 1, 10, 0},
    };
    for (const auto& [slots, today, day, gold, iron, bombs] : cases) {
        SCOPED_TRACE(testing::PrintToString(slots) + " on " + std::to_string(today));
        // Every slot is written in each pass, so no day from the case before is left to lengthen
        // the streak.
        for (int slot = 1; slot <= login_slot_count; ++slot)
            UtilData::set_awradDaily(slot, slots[slot - 1]);
        set_day(today);
        // Emptied, so that the amounts read below are the award alone.
        UtilData::set_gold(0);
        UtilData::set_tool_nums(BallType::iron, 0);
        UtilData::set_tool_nums(BallType::bomb, 0);
        // A flag from an earlier week: it must survive while the streak goes on, and be cleared
        // when day 1 begins a new one.
        game->set("awardDaily_6_isOpend", true);

        game->show("awardaily");
        EXPECT_EQ(UtilData::get_awardDaily(day), today);
        EXPECT_TRUE(has("awardaily", fmt::format("Panel_day_{}/day2_1", day)));
        EXPECT_EQ(has("awardaily", "Panel_day_1/day2_2"), day > 1);
        EXPECT_EQ(engine::store().get_bool("awardDaily_6_isOpend"), day > 1);
        tap("awardaily", "getItem", 0);
        EXPECT_EQ(UtilData::get_gold(), gold);
        EXPECT_EQ(UtilData::get_tool_nums(BallType::iron), iron);
        EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), bombs);
        EXPECT_TRUE(engine::store().get_bool(fmt::format("awardDaily_{}_isOpend", day)));
    }

    game->show("awardaily");
    auto& award = *GameUIManager::find_window<AwardsDaily>("awardaily");
    award.getfun();
    // The award in flight is the last child added. The pointer keeps it alive, so its final
    // position can be read after it has left the screen.
    const NodePtr flying = award.view->children().back();
    game->wait(0.3);
    EXPECT_FALSE(flying->running());
    EXPECT_LT(flying->position().y, 300);
}

} // namespace
} // namespace bw
