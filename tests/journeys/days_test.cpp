// What comes round once a day, played over many days: the login award and the VIP cards.
#include "support/journey_test.h"

#include <fmt/format.h>

using namespace bw;

namespace {

// Gold, bombs, rainbow bubbles, iron bubbles and lives.
using Stock = std::array<int, 5>;

// Plays the login award and the VIP cards by starting the game again on chosen dates, with the
// record carried over from one start to the next within a test. log_in sets the date and goes to
// the map, calendar turns the award window into a string of letters, and gained_by taps a button
// and returns the difference in stock. The tests then compare both with what a day should show and
// pay.
class Days : public JourneyTest {
protected:
    // Starts the game anew at noon and goes to the map.
    void log_in(const std::string& date)
    {
        // The clock has to be set before start(), which launches the game with these options.
        options.clock = date + "T12:00:00";
        start();
        leave_title();
    }

    Stock gained_by(const std::string& window, const std::string& button)
    {
        const Stock before = stock();
        tap(window, button);
        Stock gained = stock();
        // Subtracts the stock before the tap from that after it: 110 gold after 100 gives 10, and
        // kinds that did not change give 0.
        std::ranges::transform(gained, before, gained.begin(), std::minus());
        return gained;
    }

    // A letter a day: taken (x), today's (T) or neither (-).
    std::string calendar() const
    {
        std::string days;
        for (int slot = 1; slot <= login_slot_count; ++slot) {
            // All three pictures are tried for a slot, so one that shows none or two of them
            // changes the length of the string and fails the comparison.
            for (const auto& [picture, letter] :
                 {std::pair{"DayTook_img", 'x'}, {"DayTaking_img", 'T'}, {"DayTake_img", '-'}}) {
                if (has("award", fmt::format("Day{}/{}", slot, picture)))
                    days += letter;
            }
        }
        return days;
    }

private:
    static Stock stock()
    {
        return {UtilData::get_gold(), UtilData::get_tool_nums(BallType::bomb), UtilData::get_tool_nums(BallType::dyer),
                UtilData::get_tool_nums(BallType::iron), UtilData::get_life()};
    }
};

TEST_F(Days, AWeekOfAwardsRunsAcrossTheEndOfAMonthAndThenStartsOver)
{
    // Amounts left out are zero: {0, 0, 1} is one rainbow bubble and no gold.
    const struct {
        const char *date, *calendar;
        Stock reward;
    } days[] = {
        {"2027-01-28", "T------", {10}},  {"2027-01-29", "xT-----", {20}}, {"2027-01-30", "xxT----", {0, 0, 1}},
        {"2027-01-31", "xxxT---", {50}},  {"2027-02-01", "xxxxT--", {60}}, {"2027-02-02", "xxxxxT-", {0, 2}},
        {"2027-02-03", "xxxxxxT", {120}}, {"2027-02-04", "T------", {10}},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.date);
        log_in(day.date);
        EXPECT_EQ(calendar(), day.calendar);
        EXPECT_EQ(gained_by("award", "TakeAwards_btn"), day.reward);
        // Only the first entry has the address of the array, so the VIP window is expected after
        // the first award and not after the later ones.
        EXPECT_EQ(showing("vip"), &day != days);
    }
    log_in("2027-02-04");
    EXPECT_EQ(game->windows(), just_the_map);
}

TEST_F(Days, AnAwardLeftByTheBackKeyWaitsOnlyUntilMidnight)
{
    log_in("2027-03-01");
    press_back();
    EXPECT_EQ(game->windows(), just_the_map);
    log_in("2027-03-01");
    EXPECT_EQ(calendar(), "T------");

    log_in("2027-03-02");
    // The missed first day shows as not taken, yet the week goes on to its second slot.
    EXPECT_EQ(calendar(), "-T-----");
    tap("award", "VipBag_btn");
    tap("vip", "backItem");
    EXPECT_EQ(gained_by("award", "TakeAwards_btn"), Stock{20});
    game->show("award");
    EXPECT_EQ(gained_by("award", "TakeAwards_btn"), Stock{});

    // No login on the 3rd breaks the row, so the calendar starts over.
    log_in("2027-03-04");
    EXPECT_EQ(calendar(), "T------");
}

TEST_F(Days, AnAwardTakenAfterMidnightCountsForTheDayThatItShowed)
{
    log_in("2027-03-01");
    game->set_clock("2027-03-02T00:00:30");
    EXPECT_EQ(gained_by("award", "TakeAwards_btn"), Stock{10});
    log_in("2027-03-02");
    // Had the award counted for the 2nd, today's slot would already be taken.
    EXPECT_EQ(calendar(), "xT-----");
}

TEST_F(Days, EachVipCardPaysItsShareOnceADayAndItsBonusOnce)
{
    const struct {
        const char* button;
        Stock first, later;
    } cards[] = {
        {"row_1/getItem", {900, 5, 0, 1, 3}, {400, 0, 0, 1, 3}},
        {"row_2/getItem", {500, 4, 0, 0, 2}, {200, 1, 0, 0, 2}},
        {"row_3/getItem", {300, 1, 1, 0, 1}, {100, 0, 1, 0, 1}},
    };
    log_in("2027-01-31");
    tap("award", "VipBag_btn");
    for (const auto& card : cards) {
        // The first tap buys the card and pays nothing; the second collects. For row 1 that is 900
        // gold, of which 400 is the daily share and 500 the bonus.
        EXPECT_EQ(gained_by("vip", card.button), Stock{});
        EXPECT_EQ(gained_by("vip", card.button), card.first);
    }
    EXPECT_FALSE(has("vip", "getItem"));
    tap("vip", "backItem");
    tap("award", "VipBag_btn");
    EXPECT_FALSE(has("vip", "getItem"));

    // Seven days after the purchase the cards still pay without being bought again.
    log_in("2027-02-07");
    tap("award", "VipBag_btn");
    for (const auto& card : cards) {
        EXPECT_EQ(text("vip", std::string(card.button) + "/goldLabel"), "Get");
        EXPECT_EQ(gained_by("vip", card.button), card.later);
    }

    log_in("2027-02-08");
    tap("award", "VipBag_btn");
    // On the eighth day the card shows its price again. Buying it anew pays the daily share
    // without a second bonus.
    EXPECT_EQ(text("vip", "row_1/goldLabel"), "USD 4.99");
    tap("vip", cards[0].button);
    EXPECT_EQ(gained_by("vip", cards[0].button), cards[0].later);
}

} // namespace
