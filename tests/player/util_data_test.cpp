/*
 * Tests the player's stored data: calendar arithmetic, first-start defaults, level results,
 * stocks, cards, daily claims and price labels. Most tests set values through UtilData and read
 * them back through it or directly from the store, which pins down keys and text formats as well.
 * The fixture fixes the day before writing the defaults, because the first login slot receives the
 * current day.
 */
#include "player/util_data.h"

#include "engine/storage/store.h"
#include "player/exdata.h"
#include "support/run_test.h"
#include "support/wall_clock.h"

#include <limits>

namespace {

using namespace bw;
using engine::store;

class UtilDataTest : public RunTest {
protected:
    UtilDataTest()
    {
        set_day(20270131);
        UtilData::init_game_data();
    }
};

TEST(Calendar, CountsAcrossMonthsYearsAndLeapDaysAndRefusesWhatIsNoDay)
{
    EXPECT_EQ(days_between(20270131, 20270201), 1);
    // 2028 is a leap year, so 29 February lies between the two.
    EXPECT_EQ(days_between(20280228, 20280301), 2);
    EXPECT_EQ(days_between(20280101, 20271231), -1);
    // Among them are 29 February of a common year, a month 13 and a day 32. Both functions must
    // refuse them without computing a date.
    for (const DayNumber bad : {no_day, -20270101, 20270229, 20271301, 99991232, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(days_between(bad, 20270101), std::nullopt) << bad;
        EXPECT_EQ(add_days(bad, 7), no_day) << bad;
    }
}

TEST_F(UtilDataTest, TheFirstStartWritesItsValuesAndALaterOneLeavesThem)
{
    // Level results and cards are stored as two numbers joined by a colon, with "0:0" for none
    // yet.
    const engine::Store::Values expected{{"is_first_login", true},
                                         {"EffSong", true},
                                         {"BgSong", true},
                                         {"language", 2},
                                         {"bubblelife", 5},
                                         {"maxlife", 5},
                                         {"bubblegold", 100},
                                         {"bubbletitle", 1000},
                                         {"itemCount1", 0},
                                         {"itemCount5", 0},
                                         {"vip_3", "0:0"},
                                         {"vip_limit", "0"},
                                         {"first_vip3_reward", true},
                                         {"firstDayTakePopVip", false},
                                         {"HighsetScore", 0},
                                         {"awardDaily_1", 20270131},
                                         {"awardDaily_7", 0},
                                         {"awardDaily_7_is_Opend", false},
                                         {"star_award_12", 0},
                                         {"tower96", "0:0"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(store().get(key), value) << key;
    // Level 97 lies beyond the last level, and the other keys are not written by a first start.
    for (const char* key : {"tower97", "current_tower", "share_data", "firstopenfacebook"})
        EXPECT_EQ(store().get(key), std::nullopt) << key;

    // Spending more than there is leaves a debt, 100 - 300 = -200. The second start must keep it
    // and not restore the 100.
    UtilData::sub_gold(300);
    UtilData::init_game_data();
    EXPECT_EQ(UtilData::get_gold(), -200);
}

// A start that stops before its end has not yet written the flag, so the next one writes every value again.
TEST_F(UtilDataTest, AFirstStartCutShortIsMadeAgainInFull)
{
    // Puts the flag back to its unfinished state and gives gold and language values that differ
    // from the defaults, so that rewriting them is visible.
    store().set("is_first_login", false);
    store().set_int("bubblegold", 7);
    store().set_int("language", 1);
    store().set_string("tower3", "900:2");
    UtilData::init_game_data();
    EXPECT_TRUE(UtilData::get_first_login());
    EXPECT_EQ(UtilData::get_gold(), 100);
    EXPECT_EQ(UtilData::get_language(), Language::english);
    EXPECT_EQ(UtilData::get_max_tower(), 0);
}

TEST_F(UtilDataTest, CountsWonLevelsInARowAndStarsUpToThreeEach)
{
    UtilData::set_tower_stars_score(1, 2, 870);
    // A score without stars still counts as won, so levels 1 to 3 form the run. Level 13 lies
    // behind a gap and adds only its star: 2 + 0 + 3 + 1 = 6, with the five stars of level 3 cut
    // to three.
    UtilData::set_tower_score(2, 40);
    UtilData::set_tower_stars(3, 5);
    UtilData::set_tower_stars_score(13, 1, 10);
    EXPECT_EQ(store().get_string("tower1"), "870:2");
    EXPECT_EQ(UtilData::get_max_tower(), 3);
    EXPECT_EQ(UtilData::get_level_stars(1), 5);
    EXPECT_EQ(UtilData::get_totals_statrs(), 6);

    // Goes past the end on purpose: only 96 levels count, 96 * 3 = 288 stars. Setting stars keeps
    // the score already stored.
    for (int level = 1; level <= 100; ++level)
        UtilData::set_tower_stars(level, 3);
    EXPECT_EQ(UtilData::get_tower_score(1), 870);
    EXPECT_EQ(UtilData::get_max_tower(), 96);
    EXPECT_EQ(UtilData::get_totals_statrs(), 288);

    UtilData::set_current_tower(7);
    // The current level only moves forward, so the lower number is ignored.
    UtilData::set_current_tower(5);
    EXPECT_EQ(UtilData::get_current_tower(), 7);
}

TEST(UtilData, FindsChaptersGatesAndTitles)
{
    using Cases = std::initializer_list<std::pair<int, int>>;
    // Twelve levels make a chapter: 47 / 12 + 1 = 4 and 48 / 12 + 1 = 5. After all 96 the result
    // stays at chapter 8 instead of going on to 9.
    for (const auto& [won, chapter] : Cases{{0, 1}, {11, 1}, {12, 2}, {38, 4}, {47, 4}, {48, 5}, {83, 7}, {96, 8}})
        EXPECT_EQ(UtilData::get_level(won), chapter) << won;
    for (const auto& [chapter, stars] : Cases{{1, 36}, {2, 73}, {7, 10000}, {8, 10000}})
        EXPECT_EQ(UtilData::gate_stars(chapter), stars) << chapter;
    // The pairs sit on both sides of a threshold: 28 stars earn no title and 29 the first one.
    for (const auto& [stars, title] : Cases{{28, 0}, {29, 1001}, {57, 1001}, {58, 1002}, {296, 1009}, {297, 1010}})
        EXPECT_EQ(UtilData::get_title_of_stars(stars), title) << stars;
    EXPECT_EQ(get_award_title_data(first_title), nullptr);
    EXPECT_EQ(get_award_title_data(1005)->awrad_nums, 500);
}

TEST_F(UtilDataTest, WhatIsMalformedReadsAsNeverWonNeverBoughtEnglishAndTheFirstTitle)
{
    // The date in these texts is the fixture's current day, so a reader that accepted the first
    // half alone would find an active card. The last two values have the wrong type or, for
    // language and title, a number out of range.
    const engine::Store::Value malformed[] = {
        "",   "20270131", ":3", "20270131:", "20270131:1:1", "20270131:x", "20270131:-1", "99999999999999999999:3",
        true, 20270131};
    for (const auto& value : malformed) {
        SCOPED_TRACE(testing::PrintToString(value));
        for (const char* key : {"tower1", "vip_1", "language", "bubbletitle"})
            store().set(key, value);
        EXPECT_EQ(UtilData::get_max_tower(), 0);
        EXPECT_EQ(UtilData::get_tower_score(1), 0);
        EXPECT_EQ(UtilData::get_totals_statrs(), 0);
        EXPECT_FALSE(UtilData::get_is_vip(VipCard::diamond, 7));
        EXPECT_EQ(UtilData::get_language(), Language::english);
        EXPECT_EQ(UtilData::get_title(), first_title);
    }
    // Valid values are read as they are, so the results above come from the fallback and not from
    // a fixed answer.
    store().set_int("language", 1);
    EXPECT_EQ(UtilData::get_language(), Language::chinese);
    store().set_int("bubbletitle", data_awardConfig.back().title);
    EXPECT_EQ(UtilData::get_title(), data_awardConfig.back().title);
}

TEST_F(UtilDataTest, StocksStopAtZeroAndNoSumOverflows)
{
    UtilData::add_tools_of_type(AwardType::gold, 100);
    UtilData::add_tools_of_type(AwardType::iron, 2);
    EXPECT_EQ(UtilData::get_gold(), 200);
    EXPECT_EQ(store().get_int("itemCount5"), 2);
    // Unlike gold, a tool's stock does not go below zero: 2 - 3 gives 0.
    UtilData::add_tool_nums(BallType::iron, -3);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::iron), 0);

    // The store holds 64-bit numbers while the getters return int, so both the addition and the
    // narrowing have to stop at the limit.
    for (const char* key : {"bubblegold", "bubblelife", "itemCount1"})
        store().set_int(key, std::numeric_limits<std::int64_t>::max());
    UtilData::add_gold(160);
    UtilData::add_life(5);
    UtilData::add_tool_nums(BallType::bomb, 5);
    for (const int sum : {UtilData::get_gold(), UtilData::get_life(), UtilData::get_tool_nums(BallType::bomb)})
        EXPECT_EQ(sum, std::numeric_limits<int>::max());
}

TEST_F(UtilDataTest, ACardLastsSevenCalendarDaysAfterItsPurchase)
{
    // The purchases are placed so that seven days cross the end of a month, a year, and February
    // with and without a leap day, or end exactly on the 31st.
    const struct {
        DayNumber bought, last_day, day_after;
    } cases[] = {{20270131, 20270207, 20270208},
                 {20271228, 20280104, 20280105},
                 {20270223, 20270302, 20270303},
                 {20280223, 20280301, 20280302},
                 {20270724, 20270731, 20270801}};
    for (const auto& [bought, last_day, day_after] : cases) {
        UtilData::set_vip_type(VipCard::golden, bought, no_day);
        set_day(last_day);
        EXPECT_TRUE(UtilData::get_is_vip(VipCard::golden, 7)) << bought;
        EXPECT_FALSE(UtilData::get_is_vip(VipCard::silver, 7));
        set_day(day_after);
        EXPECT_FALSE(UtilData::get_is_vip(VipCard::golden, 7)) << bought;
    }
}

TEST_F(UtilDataTest, AClaimAndAShareComeOnceADay)
{
    // Bought the day before, so the card is active on both days of the loop.
    UtilData::set_vip_type(VipCard::silver, 20270130, no_day);
    for (const DayNumber day : {20270131, 20270201}) {
        set_day(day);
        EXPECT_TRUE(UtilData::get_has_vip_award(VipCard::silver));
        UtilData::set_vip_award(VipCard::silver, true);
        EXPECT_FALSE(UtilData::get_has_vip_award(VipCard::silver));
        // Asking uses up the day's share, so the second call on the same day returns false.
        EXPECT_TRUE(UtilData::get_is_share_data());
        EXPECT_FALSE(UtilData::get_is_share_data());
    }
    // The text holds the day of purchase and the day of the last claim. A claim dated later than
    // today also blocks, which is why setting the clock back gains nothing.
    EXPECT_EQ(store().get_string("vip_3"), "20270130:20270201");
    set_day(20270131);
    EXPECT_FALSE(UtilData::get_has_vip_award(VipCard::silver)) << "a clock set back earns nothing";
}

TEST_F(UtilDataTest, TheLoginCalendarFillsSlotBySlotAndStartsOver)
{
    // The first start has already put today into slot 1; this marks it as opened.
    UtilData::set_awradDaily_open(1, true);
    EXPECT_TRUE(UtilData::get_awardDaily__of_date());
    EXPECT_EQ(UtilData::get_awradDaily_state(1), LoginSlotState::today);

    set_day(20270201);
    EXPECT_FALSE(UtilData::get_awardDaily__of_date());
    const std::array slots{20270131, no_day, no_day};
    // With a count of 1 only the first slot may be used, and it is taken. Nothing is stored, so no
    // slot holds today and the index is 0.
    EXPECT_EQ(UtilData::add_date_to_xml(slots, 1, 20270201), std::nullopt);
    EXPECT_EQ(UtilData::get_awardDaily_index(), 0);
    // With all slots allowed the first empty one, slot 2, receives the date.
    EXPECT_EQ(UtilData::add_date_to_xml(slots, login_slot_count, 20270201), 2);
    EXPECT_EQ(UtilData::get_awardDaily_index(), 2);
    EXPECT_EQ(UtilData::get_last_login_time(), 20270201);
    EXPECT_EQ(UtilData::get_awradDaily_state(1), LoginSlotState::taken);
    EXPECT_EQ(UtilData::get_awradDaily_state(3), LoginSlotState::not_taken);

    // Starts the calendar over with this day in slot 1. Slot 2 is emptied, and today's slot no
    // longer counts as opened.
    UtilData::set_first_login_date(20270201);
    EXPECT_EQ(UtilData::get_awardDaily_index(), 1);
    EXPECT_EQ(UtilData::get_awardDaily(2), no_day);
    EXPECT_FALSE(UtilData::get_awardDaily__of_date());
}

TEST_F(UtilDataTest, PricesAreLabelledInDollars)
{
    Exdata::init();
    EXPECT_EQ(Exdata::getID(), "US");
    EXPECT_EQ(Exdata::price_label(&PriceRecord::vip_1), "USD 4.99");
    // The second argument replaces the blank between currency and amount.
    EXPECT_EQ(Exdata::price_label(&PriceRecord::alife, ""), "USD1.29");
}

} // namespace
