/*
 * Checks how lives return as the clock advances. The fixture sets a day, writes the default data
 * and starts the life counter; lives_after then moves time on and reads the result. The stored
 * stamp from which time is counted links the steps of a test, so their order matters.
 */
#include "player/life_manage.h"

#include "engine/storage/store.h"
#include "player/util_data.h"
#include "support/run_test.h"
#include "support/wall_clock.h"

#include <limits>

namespace {

using namespace bw;

class LifeManageTest : public RunTest {
protected:
    LifeManageTest()
    {
        set_day(20270131);
        UtilData::init_game_data();
        LifeManage::start();
    }

    int lives_after(int minutes)
    {
        wait(minutes * 60);
        return UtilData::get_life();
    }
};

TEST_F(LifeManageTest, GivesALifeEveryTwentyMinutesUpToTheMaximum)
{
    UtilData::set_life(2);
    EXPECT_EQ(lives_after(19), 2);
    EXPECT_EQ(lives_after(1), 3);
    EXPECT_EQ(lives_after(19), 3);
    EXPECT_EQ(lives_after(1), 4);
    // An hour is worth three lives, but 4 + 3 stops at the maximum of 5.
    EXPECT_EQ(lives_after(60), 5);
}

TEST_F(LifeManageTest, LeavesBoughtLivesAloneAndThenCountsAllTheTimeSinceItsStamp)
{
    // Ten lives are above the maximum and are neither cut nor increased. The stamp stays where it
    // was, so after the drop to 1 a total of 61 minutes counts and gives three lives.
    UtilData::set_life(10);
    EXPECT_EQ(lives_after(60), 10);
    UtilData::set_life(1);
    EXPECT_EQ(lives_after(1), 4);
}

TEST_F(LifeManageTest, GivesNothingForTimeBeforeAStartOrAClockSetBack)
{
    UtilData::set_life(2);
    set_day(20400101);
    // Starting again discards the years that have just passed.
    LifeManage::start();
    EXPECT_EQ(lives_after(1), 2);
    set_day(20391231);
    EXPECT_EQ(lives_after(30), 2);
}

TEST_F(LifeManageTest, AnActiveCardRaisesTheMaximumUntilItRunsOut)
{
    // A card lasts through the seventh day after its purchase: diamond to 20270201, golden to
    // 20270207. The limit is therefore 7 with both, 6 with golden alone and 5 with neither, while
    // the stored maximum stays 5.
    UtilData::set_vip_type(VipCard::diamond, 20270125, no_day);
    UtilData::set_vip_type(VipCard::golden, 20270131, no_day);
    const std::pair<DayNumber, int> limits[] = {{20270201, 7}, {20270202, 6}, {20270208, 5}};
    for (const auto& [day, limit] : limits) {
        UtilData::set_life(0);
        set_day(day);
        EXPECT_EQ(lives_after(1), limit) << day;
        EXPECT_EQ(UtilData::get_max_life(), 5);
    }
}

TEST_F(LifeManageTest, SurvivesAnyStoredStamp)
{
    UtilData::set_life(1);
    // A stamp in the far future gives nothing and one in the far past fills up to 5. Plainly
    // subtracting the smallest value from the present time would overflow.
    engine::store().set_int("life_date", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(lives_after(1), 1);
    engine::store().set_int("life_date", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(lives_after(1), 5);
}

} // namespace
