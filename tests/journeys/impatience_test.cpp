// A player who taps again and again, or presses the back key at the worst moment, is never stranded or charged twice.
#include "support/journey_test.h"
#include "ui/transition/curtain.h"

using namespace bw;

namespace {

class Impatience : public JourneyTest {
protected:
    // Taps each of the widgets, where it stands now, in every step of that time.
    void hammer(const std::string& window, const std::vector<std::string>& widgets, double seconds)
    {
        // The points are fixed before the first tap, because the taps go on after the window has
        // slid away or closed. They then land on whatever stands there next.
        std::vector<engine::Vec2> points;
        for (const std::string& widget : widgets)
            points.push_back(game->widget(window, widget).box.centre());
        // At 60 steps a second, 0.5 seconds make 30 steps, so two widgets get 60 taps. Within a
        // step they are tapped in the order of the list, which is why the button that has to win
        // comes first.
        for (int step = 0; step < seconds * 60; ++step) {
            for (const engine::Vec2 point : points)
                game->tap(point);
            game->step(1);
        }
    }

    void win_level_8()
    {
        reach_map([this] {
            store_wins(7, 1);
            game->level(easy_level(8));
        });
        start_level(8);
        shoot_until("result");
    }

    // Seeing the title window is not enough: a waiting curtain or a battle left behind could still
    // spoil the next start, so the title is also left for the map.
    void expect_free_title_screen()
    {
        EXPECT_EQ(game->windows(), Windows{"load"});
        EXPECT_FALSE(Curtain::needOpen());
        EXPECT_FALSE(game->battle());
        leave_title();
        EXPECT_EQ(game->windows(), just_the_map);
    }
};

TEST_F(Impatience, TheTitleStartsOnceAndAsksNoMoreToQuit)
{
    start();
    UtilData::set_awradDaily_open(1, true);
    wait_for("load");
    hammer("load", {"getItem"}, 0.9);
    // The key falls into the change of windows that the taps began. It must neither ask to quit
    // nor leave a curtain waiting.
    press_back(1.3);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_FALSE(Curtain::needOpen());
}

TEST_F(Impatience, AStartCostsOneLifeAndTheLeavingMapOpensNothing)
{
    reach_map([this] { store_wins(7, 1); });
    tap("home", "marker_8");
    // The first tap starts the level, and the closing button, tapped in the same step, comes too
    // late. A second start would leave three lives instead of four.
    hammer("start", {"contineItem", "closeItem"}, 0.7);
    hammer("home", {"sett_Item"}, 0.1);
    hammer("user", {"gold_Item"}, 0.1);
    EXPECT_FALSE(showing("set") || showing("shop"));
    press_back(curtain_seconds);
    EXPECT_EQ(game->windows(), Windows{"fight"});
    EXPECT_EQ(UtilData::get_life(), 4);
}

TEST_F(Impatience, NextSkipsNoLevel)
{
    win_level_8();
    // Here "contineItem" is tapped first, so the dialog of level 9 has to follow. A second advance
    // would show 10, and a retry would cost one of the five lives.
    hammer("result", {"contineItem", "tryItem", "closeItem"}, 0.95);
    game->wait(curtain_seconds);
    ASSERT_EQ(game->windows(), Windows{"start"});
    EXPECT_EQ(text("start", "level_label"), "9");
    EXPECT_EQ(UtilData::get_life(), 5);

    press_back(curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_FALSE(Curtain::needOpen());
}

TEST_F(Impatience, NothingIsRetriedOnTheWayToTheMap)
{
    win_level_8();
    // With the closing button first, the way to the map wins and the other two must do nothing.
    hammer("result", {"closeItem", "tryItem", "contineItem"}, 0.95);
    game->wait(curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
    EXPECT_EQ(UtilData::get_life(), 5);
    EXPECT_FALSE(game->battle());
    EXPECT_FALSE(Curtain::needOpen());
}

TEST_F(Impatience, EveryWayFromALevelToTheMapLeavesOnceAndRetriesNothing)
{
    const struct {
        const char* window;
        std::vector<std::string> buttons;
    } ways[] = {
        {"pause", {"levelItem", "tryItem", "contineItem"}},
        {"lost", {"closeItem", "tryItem"}},
        {"unlimit", {"Exit_btn", "Share_btn"}},
    };
    for (const auto& [window, buttons] : ways) {
        SCOPED_TRACE(window);
        reach_map([this] {
            store_wins(7, 1);
            game->level(hopeless_level(8));
        });
        start_level(8);
        if (std::string(window) == "pause") {
            wait_until([this] { return game->battle()->canshoot; });
            game->wait(1);
            tap("fight", "pause_btn");
        } else if (std::string(window) == "lost") {
            shoot_until("leave");
            tap("leave", "leav_Item");
            wait_for("lost");
        } else {
            game->enter_endless();
            game->show(window, 100);
        }
        // The lives are read only now, because the way in has cost some itself. A retry during the
        // hammering would take one more.
        const int lives = UtilData::get_life();
        hammer(window, buttons, 0.95);
        game->wait(curtain_seconds);
        EXPECT_EQ(game->windows(), just_the_map);
        EXPECT_EQ(UtilData::get_life(), lives);
        EXPECT_FALSE(game->battle());
        EXPECT_FALSE(Curtain::needOpen());
    }
}

TEST_F(Impatience, AnArrowSweepsOnceAndNothingOpensUnderTheClouds)
{
    reach_map([] { store_wins(12); });
    // The marker is tapped while the clouds are still moving. A start dialog opened under them
    // would show up in the list of windows.
    hammer("home", {"down_arrow", "marker_13"}, 1.9);
    game->wait(0.2);
    EXPECT_EQ(game->windows(), just_the_map);
    tap("home", "marker_1");
    EXPECT_EQ(text("start", "level_label"), "1");
}

TEST_F(Impatience, TheBackKeyTakesTheEndlessEntryAwayWithTheMap)
{
    reach_map([] { store_wins(24); });
    tap("home", "task_Item");
    // No time passes after this key, so the taps on the begin button meet what the key has set in
    // motion. None of them may cost a life.
    press_back(0);
    hammer("enterunlimit", {"begin_btn"}, 0.5);
    press_back(curtain_seconds);
    EXPECT_EQ(UtilData::get_life(), 5);
    expect_free_title_screen();
}

TEST_F(Impatience, TheBackKeyLeavesNoStartDialogOverTheTitle)
{
    reach_map([] { UtilData::set_life(0); });
    tap("home", "marker_1");
    tap("start", "contineItem");
    // The lives purchase hands the key to the map, not to the dialog that still stands over it.
    tap("buypower", "getItem");
    press_back(curtain_seconds);
    expect_free_title_screen();
}

TEST_F(Impatience, ANewTitlePaysOnce)
{
    reach_map([] { UtilData::set_title(1002); });
    game->show("newtitle");
    game->wait(slide_seconds);
    EXPECT_EQ(text("newtitle", "label_tools_count"), "x200");
    hammer("newtitle", {"getItem", "shaderItem"}, 0.5);
    // One reward of 200 on top of 100 gives 300; a second payment would make it 500.
    EXPECT_EQ(UtilData::get_gold(), 300);
}

TEST_F(Impatience, APauseDuringTheWinLeavesNoDialogOverTheRetry)
{
    // The result opens over the pause dialog, or else while that closes for its own retry.
    for (const char* retried_from : {"result", "pause"}) {
        SCOPED_TRACE(retried_from);
        start().level(easy_level(8));
        game->enter(8);
        wait_for_launcher();
        game->tap(engine::screen_centre);
        wait_until([this] { return game->battle()->isWin == WinState::won; });
        // The level is already won when the pause button is tapped, so the result and the pause
        // dialog both want the screen.
        tap("fight", "pause_btn", 2);
        if (!showing(retried_from))
            wait_for(retried_from);
        tap(retried_from, "tryItem", 1.5);
        EXPECT_EQ(game->windows(), Windows{"fight"});
        EXPECT_EQ(game->battle()->isWin, WinState::playing);
    }
}

} // namespace
