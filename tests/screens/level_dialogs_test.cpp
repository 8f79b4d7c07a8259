/*
 * Checks the dialogs that surround a level: what they say, what they store and where their buttons
 * lead. Apart from the tests that enter a level, no battle runs: a test puts a level record and
 * stored progress in place, shows a dialog with an integer, and reads back labels, windows and
 * UtilData. The integer is a level for start, a mode for leave, and a score for result and
 * unlimit. Progress and BattleManager::battleId() are shared state, so they must be set before the
 * dialog is shown.
 */
#include "battle/battle_manager.h"
#include "support/journey_test.h"
#include "ui/texts.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

using namespace bw;

namespace {

// Each dialog is shown on its own, as the battle would show it.
class LevelDialogs : public JourneyTest {
protected:
    LevelDialogs()
    {
        options.start.show_splash = false;
        start();
        // Marks the daily award as opened, or it would come up over the map and spoil the exact
        // window lists.
        UtilData::set_awradDaily_open(1, true);
    }

    void open(const std::string& window, std::optional<int> data)
    {
        game->show(window, data);
        game->wait(slide_seconds);
    }

    // Shows a result without a battle. The thresholds give one star from 100, two from 200 and
    // three from 300, so 299 makes two. It returns before the stars have landed, which lets the
    // caller watch them arrive.
    void win(int level, int score)
    {
        BattleConfig record = easy_level(level);
        record.scoreLevel = {100, 200, 300};
        game->level(record);
        BattleManager::battleId() = level;
        game->show("result", score);
    }

    int stars_shown(const std::string& window) const
    {
        return has(window, "star_1") + has(window, "star_2") + has(window, "star_3");
    }
};

TEST_F(LevelDialogs, TheStartDialogStatesTheGoalAndTheBestStars)
{
    // Shots and time put their own limit, 80 or 120, into the text. Sinking has no number, and
    // there the goal picks the wording.
    const struct {
        GameMode mode;
        WinType goal;
        int stars;
        std::string wording;
    } cases[] = {
        {GameMode::shots, WinType::puddings, 3, text_row(133).filled({80}).string},
        {GameMode::time, WinType::puddings, 2, text_row(134).filled({120}).string},
        {GameMode::sinking, WinType::puddings, 0, text_row(135).string},
        {GameMode::sinking, WinType::boss, 1, text_row(80).string},
    };
    for (const auto& [mode, goal, stars, wording] : cases) {
        game->level({.id = 30, .gamemode = mode, .winType = goal, .ballQty = 80, .time = 120});
        UtilData::set_tower_stars_score(30, stars, 1);
        game->show("start", 30);
        EXPECT_EQ(text("start", "npcLabel1"), wording);
        EXPECT_EQ(stars_shown("start"), stars);
    }
}

TEST_F(LevelDialogs, ALevelThatTheCatalogueLacksCostsNoLifeAndLeadsToTheMap)
{
    open("start", 101);
    tap("start", "contineItem");
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_EQ(UtilData::get_life(), 5);
}

TEST_F(LevelDialogs, TheContinueOfferKeepsTheGoldThatItOpenedWith)
{
    open("leave", 1);
    tap("leave", "gold_Item");
    tap("shop", "getItem");
    tap("shop", "backItem");
    // The purchase has already raised the gold to 260, but the label is written when the dialog
    // opens and changes with the next open.
    EXPECT_EQ(text("leave", "Panel_gold/goldLabel"), "100");
    open("leave", 1);
    EXPECT_EQ(text("leave", "Panel_gold/goldLabel"), "260");
}

TEST_F(LevelDialogs, PlayingOnBringsTheBoosterOfTheMode)
{
    const std::pair<int, BallType> cases[] = {{1, BallType::bomb}, {2, BallType::iron}, {3, BallType::dyer}};
    for (const auto& [mode, booster] : cases) {
        open("leave", mode);
        for (const int picture : {1, 2, 3})
            EXPECT_EQ(has("leave", "t_" + std::to_string(picture)), picture == mode);
        tap("leave", "get_Item");
        EXPECT_EQ(UtilData::get_tool_nums(booster), 1) << mode;
    }
}

TEST_F(LevelDialogs, AResultKeepsTheBestScoreAndRefundsLivesUntilAStarIsWon)
{
    const struct {
        int score, stars, stored_score, stored_stars, lives;
    } wins[] = {{99, 0, 99, 0, 6}, {299, 2, 299, 2, 7}, {100, 1, 299, 2, 7}, {300, 3, 300, 3, 7}, {50, 0, 300, 3, 7}};
    // Lives start at 5. A score of 99 earns no star and refunds one, giving 6; 299 still finds no
    // stored star and refunds another, giving 7. From then on the level has stars on record and
    // the lives stay at 7, even after the starless 50.
    for (const auto& [score, stars, stored_score, stored_stars, lives] : wins) {
        SCOPED_TRACE(score);
        const int lives_before = UtilData::get_life();
        win(3, score);
        game->wait(1.9);
        EXPECT_EQ(stars_shown("result"), std::min(stars, 2)) << "the third star keeps the player waiting";
        game->wait(0.1);
        EXPECT_EQ(stars_shown("result"), stars);
        EXPECT_EQ(UtilData::get_tower_score(3), stored_score);
        EXPECT_EQ(UtilData::get_tower_stars(3), stored_stars);
        EXPECT_EQ(UtilData::get_life(), lives);
        EXPECT_EQ(has("result", "tips_bg"), lives > lives_before);
    }
}

TEST_F(LevelDialogs, AResultRaisesTheTitleAndOffersTheCards)
{
    store_wins(9);
    win(10, 100);
    EXPECT_EQ(game->windows(), Windows{"result"});

    // The card keeps the vip dialog away, so the list holds just the title and the result. Once
    // the clock stands in February the card no longer does so, and the same win brings the offer.
    UtilData::set_vip_type(VipCard::diamond, UtilData::get_current_date(), 0);
    win(12, 100);
    EXPECT_EQ(game->windows(), (Windows{"newtitle", "result"}));
    EXPECT_EQ(text("newtitle", "nameTitle"), text_row(1001).string);

    game->set_clock("2027-02-01T12:00:00");
    win(12, 100);
    EXPECT_TRUE(showing("vip"));
}

TEST_F(LevelDialogs, AWonLevelIsRetriedForALife)
{
    game->level(easy_level(30));
    game->enter(30);
    shoot_until("result");
    // Set after the result is up, because a first win refunds a life; the retry then takes the
    // last one.
    UtilData::set_life(1);
    tap("result", "tryItem");
    EXPECT_EQ(game->windows(), Windows{"fight"});
    EXPECT_EQ(game->battle()->score, 0);
    EXPECT_EQ(UtilData::get_life(), 0);
}

TEST_F(LevelDialogs, NextGoesNoFurtherThanLevel99)
{
    win(99, 300);
    EXPECT_EQ(UtilData::get_tower_stars(99), 3);
    // The three stars are stored for level 99 but add nothing to the total.
    EXPECT_EQ(UtilData::get_totals_statrs(), 0);
    game->wait(slide_seconds);
    tap("result", "contineItem", curtain_seconds);
    EXPECT_EQ(text("start", "level_label"), "99");
}

TEST_F(LevelDialogs, AResultOverAnEndlessRunOnlyPaysGold)
{
    game->enter_endless();
    // A score of 10000 pays nothing here, although the unlimit dialog pays 1 for it; 25000 pays 2
    // in both.
    for (const auto& [score, gold] : {std::pair(10000, 0), std::pair(25000, 2)}) {
        UtilData::set_gold(0);
        open("result", score);
        EXPECT_EQ(UtilData::get_gold(), gold);
    }
    game->step(1, true);
    EXPECT_EQ(text("result", "level_label"), "∞");
    EXPECT_EQ(stars_shown("result"), 3);
    EXPECT_FALSE(has("result", "contineItem") || has("result", "tips_bg"));
    EXPECT_FALSE(UtilData::check_tower(1));
    EXPECT_EQ(UtilData::get_life(), 5);

    // An ordinary level must end the endless state, or the button to go on would stay hidden.
    game->enter(1);
    open("result", 0);
    EXPECT_TRUE(has("result", "contineItem"));
}

TEST_F(LevelDialogs, TheWayBackOpensTheCurtainOverAMapThatNeverLeft)
{
    game->show("home");
    open("lost", 0);
    tap("lost", "closeItem", curtain_seconds);
    EXPECT_TRUE(has("home", "marker_1"));
    EXPECT_FALSE(Curtain::needOpen());
}

TEST_F(LevelDialogs, TheWayBackLeadsToTheNextChapterOrToItsShutGate)
{
    // marker_0 is the gate at a chapter's end. Twelve levels at 2 stars make 24, short of the 36
    // it asks, so going on from the result ends at the gate, and leaving by pause at marker_1. At
    // 3 stars the 36 are there and marker_13 comes into view.
    const struct {
        const char* window;
        const char* button;
        int level, stars_each;
        const char* in_view;
    } cases[] = {
        {"lost", "closeItem", 5, 1, "marker_6"},    {"lost", "closeItem", 12, 2, "marker_0"},
        {"pause", "levelItem", 12, 2, "marker_1"},  {"result", "contineItem", 12, 2, "marker_0"},
        {"pause", "levelItem", 12, 3, "marker_13"}, {"result", "closeItem", 12, 3, "marker_13"},
        {"unlimit", "Exit_btn", 24, 3, "marker_0"}, {"result", "contineItem", 96, 3, "marker_0"},
        {"pause", "levelItem", 96, 3, "marker_73"},
    };
    // With the last title and a card already held, neither the title nor the vip dialog is due
    // over a result.
    UtilData::set_title(data_awardConfig.back().title);
    UtilData::set_vip_type(VipCard::diamond, UtilData::get_current_date(), 0);
    for (const auto& [window, button, level, stars_each, in_view] : cases) {
        SCOPED_TRACE(testing::Message() << window << " after level " << level);
        start();
        store_wins(level, stars_each);
        BattleManager::battleId() = level;
        open(window, 0);
        tap(window, button, curtain_seconds);
        ASSERT_EQ(game->windows(), just_the_map);
        EXPECT_TRUE(Rect::of(screen_size).contains(game->widget("home", in_view).box.centre()));
    }
}

TEST_F(LevelDialogs, AnEndlessRunPaysWhatItShowsAndMarksANewBest)
{
    // Each full 10000 pays one gold: 9999 gives 0 and 25000 gives 2. Equalling the best counts as
    // a new best, as the last run shows.
    const struct {
        int score, gold, best;
        bool new_best;
    } runs[] = {{9999, 0, 9999, true}, {25000, 2, 25000, true}, {10000, 1, 25000, false}, {25000, 2, 25000, true}};
    for (const auto& [score, gold, best, new_best] : runs) {
        SCOPED_TRACE(score);
        UtilData::set_gold(0);
        game->show("unlimit", score);
        EXPECT_EQ(text("unlimit", "Gold_lab"), std::to_string(gold));
        EXPECT_EQ(UtilData::get_gold(), gold);
        EXPECT_EQ(UtilData::getHighsetScore(), best);
        EXPECT_EQ(has("unlimit", "HistoricalHighestIcon_img2"), new_best);
        EXPECT_FALSE(has("unlimit", "HistoricalHighestIcon_img"));
    }
    UtilData::set_language(Language::chinese);
    game->show("unlimit", 25000);
    tap("unlimit", "Share_btn");
    EXPECT_TRUE(has("unlimit", "HistoricalHighestIcon_img"));
}

} // namespace
