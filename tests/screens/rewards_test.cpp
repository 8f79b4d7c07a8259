/*
 * Checks the rewards outside a level: the login streak, the titles list, the share bonus, the star
 * chest and the task list. The streak is a plain function of the stored days and today, so a table
 * covers it; the others are tried from the map, by what they show and by the gold left after a
 * tap. A bonus or chest that has paid must not pay again on a second tap.
 */
#include "screens/rewards/login_streak.h"
#include "screens/rewards/star_chest.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

TEST(LoginStreak, GoesOnOnlyOnTheNextCalendarDay)
{
    constexpr LoginSlots full{20270101, 20270102, 20270103, 20270104, 20270105, 20270106, 20270107};
    // The last filled slot is compared with today. 28 February is followed by 1 March in 2027 but
    // not in the leap year 2028, so there the streak starts over. So it does after a clock set
    // back, after a full week, with no login stored and with a slot that is no date.
    const struct {
        LoginSlots slots;
        DayNumber today;
        StreakMove move;
    } cases[] = {
        {{20270131}, 20270131, StreakMove::stay},
        {{20261230, 20261231}, 20270101, StreakMove::advance},
        {{20270228}, 20270301, StreakMove::advance},
        {{20280228}, 20280301, StreakMove::start_over},
        {{20270130, 20270131}, 20270130, StreakMove::start_over},
        {full, 20270107, StreakMove::stay},
        {full, 20270108, StreakMove::start_over},
        {{}, 20270101, StreakMove::start_over},
        {{-7}, 20270101, StreakMove::start_over},
    };
    for (const auto& [slots, today, move] : cases)
        EXPECT_EQ(streak_move(slots, today), move) << "from " << slots[0] << " to " << today;
}

using Rewards = JourneyTest;

TEST_F(Rewards, TheTitlesListShowsTheProgressTowardsEach)
{
    reach_map([] {
        store_wins(29, 2);
        UtilData::set_title(1002);
    });
    tap("home", "title_Item");
    EXPECT_EQ(text("title", "CurrentName"), "Candy Scout");
    EXPECT_EQ(text("title", "CurstarLabel"), "58");
    EXPECT_EQ(text("title", "totoalStar"), "2/10");
    EXPECT_EQ(text("title", "row_3/totoalStarLabel"), "58/87");
    EXPECT_TRUE(has("title", "row_2/gotLabel"));
    EXPECT_FALSE(has("title", "row_3/gotLabel"));
    const Dlgbase& list = *GameUIManager::find_window("title");
    EXPECT_EQ(list.get<LoadingBar>("row_1/progress")->percent(), 100);
    // 29 levels at 2 stars make 58, and 58 of 87 is 66.7 percent, which the bar cuts to 66.
    EXPECT_EQ(list.get<LoadingBar>("row_3/progress")->percent(), 66);
}

TEST_F(Rewards, SharingPaysOnceADay)
{
    reach_map([] { UtilData::set_gold(0); });
    tap("home", "title_Item");
    tap("title", "shareItem");
    tap("title", "shareItem");
    EXPECT_EQ(UtilData::get_gold(), 20);
    // One second past midnight is enough for another 20: the date counts, not the hours gone by.
    game->set_clock("2027-01-16T00:00:01");
    tap("title", "shareItem");
    EXPECT_EQ(UtilData::get_gold(), 40);
}

TEST_F(Rewards, AStarChestPaysOnceWhatItWasFilledWith)
{
    reach_map([] { UtilData::set_gold(0); });
    // A button outside any window takes the place of the one that opens the chest; paying must
    // switch it off and dim it.
    const auto opener = std::make_shared<Button>();
    game->show("awardbox");
    GameUIManager::find_window<yq_Awardbox>("awardbox")->set_data(3, 2, opener);
    game->wait(slide_seconds);
    EXPECT_EQ(text("awardbox", "tipsLabel"), "250 gold");
    tap("awardbox", "getItem");
    EXPECT_EQ(UtilData::get_star_award(3), 2);
    EXPECT_FALSE(opener->touch_enabled());
    EXPECT_FALSE(opener->bright());

    // Shown again without new data the chest is empty, so the gold stays at 250.
    game->show("awardbox");
    game->wait(slide_seconds);
    tap("awardbox", "getItem");
    EXPECT_EQ(UtilData::get_gold(), 250);
}

TEST_F(Rewards, TheTaskListShowsItsRowsAndClosesAtOnce)
{
    reach_map();
    game->show("task");
    EXPECT_EQ(text("task", "row_7/word_4"), "799");
    EXPECT_TRUE(has("task", "row_6/img_2"));
    EXPECT_FALSE(has("task", "row_6/img_1"));
    game->tap("task", "get_Item");
    EXPECT_EQ(UtilData::get_gold(), 100);
    game->tap("task", "backItem");
    EXPECT_EQ(game->windows(), just_the_map);
}

} // namespace
