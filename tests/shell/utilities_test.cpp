/*
 * Exercises the shell's helpers: text and number functions, table printing, binding, one-shot
 * callbacks and the SQL store. Plain functions are tested without a run, while whatever logs,
 * waits or needs a data folder uses the fixture. The SQL test works on one file throughout and
 * closes and reopens it midway, so its later checks depend on the earlier writes.
 */
#include "shell/binder.h"
#include "shell/callback.h"
#include "shell/self_tests.h"
#include "shell/sql.h"
#include "shell/utils.h"
#include "support/run_test.h"

#include <map>

namespace {

using namespace bw;
using Texts = std::vector<std::string>;
using UtilitiesTest = RunTest;

TEST(Utils, SplitKeepsEmptyItems)
{
    EXPECT_EQ(Utils::Split("5:3", ":"), (Texts{"5", "3"}));
    // Four separators always make five items, the empty ones at both ends included.
    EXPECT_EQ(Utils::Split(":a::b:", ":"), (Texts{"", "a", "", "b", ""}));
    EXPECT_EQ(Utils::Split("", ":"), Texts{""});
    EXPECT_EQ(Utils::Split("a, b", ", "), (Texts{"a", "b"}));
}

TEST(Utils, WritesTimes)
{
    // A duration starts at its largest unit that is not zero and then writes the smaller ones even
    // when they are zero. The other two columns treat a negative time as zero; the time of day
    // drops whole days, and the last form drops hours too, so 3600 gives "00:00".
    const struct {
        int seconds;
        const char *duration, *time_of_day, *minutes;
    } cases[] = {
        {-5, "-5秒", "0:0:0", "00:00"},
        {59, "59秒", "0:0:59", "00:59"},
        {61, "1分1秒", "0:1:1", "01:01"},
        {3600, "1小时0分0秒", "1:0:0", "00:00"},
        {86400 + 125, "1天0小时2分5秒", "0:2:5", "02:05"},
    };
    for (const auto& [seconds, duration, time_of_day, minutes] : cases) {
        EXPECT_EQ(Utils::formatTime(seconds), duration);
        EXPECT_EQ(Utils::second_to_24time_str(seconds), time_of_day);
        EXPECT_EQ(Utils::second_to_24time_str_with0(seconds), minutes);
    }
    EXPECT_EQ(Utils::get_custom_format_time("%Y-%m", 1'800'014'400), "2027-01");
    // The sum, 3,947,498,048, does not fit a signed 32-bit number, and still the same month is
    // expected.
    EXPECT_EQ(Utils::get_custom_format_time("%Y-%m", 1'800'014'400 + (1LL << 31)), "2027-01");
}

TEST(Utils, RoundsAndTakesNumbersApart)
{
    EXPECT_EQ(Utils::math_round(2.5), 3);
    // Halves go up, not away from zero, so -2.5 becomes -2.
    EXPECT_EQ(Utils::math_round(-2.5), -2);
    EXPECT_EQ(Utils::getIntPart(-2.7), -2);
    // Positions count from 1 at the low end. 258 is 0x0102, so byte 1 is 2, byte 2 is 1 and those
    // beyond are 0; 5 is binary 101, so bit 3 is 1.
    EXPECT_EQ(Utils::get_byte_by_position(258, 1), 2);
    EXPECT_EQ(Utils::get_byte_by_position(258, 2), 1);
    EXPECT_EQ(Utils::get_byte_by_position(258, 9), 0);
    EXPECT_EQ(Utils::get_bit_by_position(5, 3), 1);
    // Only the low byte is written: 266 is 0x10a and gives "0a".
    EXPECT_EQ(Utils::hex_to_dec(256 + 10), "0a");
    EXPECT_EQ(Utils::c3_dec_to_hex(255), "0000ff");
}

TEST_F(UtilitiesTest, PrintsNestedTablesIndentedAndWithoutTheirKeys)
{
    Utils::print_table_key_value(std::map<std::string, std::map<int, std::string>>{{"outer", {{1, "one"}}}});
    const std::string rule(36, '=');
    EXPECT_EQ(log.text(), "\t" + rule + "\n......\t" + rule + "\n1\tone\n");
}

TEST(Bind, PassesTheBoundValuesFirst)
{
    // The namespace is spelled out because the std arguments would also bring in std::bind.
    EXPECT_EQ(bw::bind(std::plus<>(), std::string("bound "))("given"), "bound given");
}

TEST_F(UtilitiesTest, ACallbackFiresOnceAndMayArmOrDestroyItselfFromItsFunction)
{
    std::vector<double> calls;
    auto once = std::make_unique<callback>();
    // Fires after 0.5 s and arms itself for 1 s more, so one callback is still running after the
    // first second. The inner function uses `calls` after destroying its callback, which must
    // therefore keep it alive until it returns.
    once->start(0.5, [&](double first) {
        calls.push_back(first);
        once->start(1, [&](double second) {
            once.reset();
            calls.push_back(second);
        });
    });
    EXPECT_ANY_THROW(once->start(1, [](double) {}));
    wait(1);
    EXPECT_EQ(callback::running().size(), 1U);
    wait(5);
    EXPECT_EQ(calls, (std::vector{0.5, 1.0}));
    EXPECT_TRUE(callback::running().empty());
}

TEST_F(UtilitiesTest, TheSelfTestsRunTheirCourse)
{
    testtimer();
    testcallback();
    wait(12);
    EXPECT_EQ(log.count("timer:\t1"), 10);
    EXPECT_EQ(log.count("timer:\t2"), 6);
    EXPECT_EQ(log.count("time:\t"), 3) << "the fourth callback is cancelled";
    EXPECT_EQ(log.count("bye bye timer0"), 1);
}

TEST_F(UtilitiesTest, SqlKeepsTablesApartAndTreatsKeysAndValuesAsData)
{
    // Pasted into a statement, this text would close the quotes and make the condition true for
    // every row.
    const std::string sly = "x' OR '1'='1";
    const auto file = data_dir.path() / "own.db";
    ASSERT_TRUE(SQL::open(file));
    // "order" is an SQL keyword, so it works as a table name only when quoted.
    for (const char* table : {"order", "other"}) {
        ASSERT_TRUE(SQL::createTable(table));
        // Stored as a number, "007" would come back as "7".
        ASSERT_TRUE(SQL::insertData("key", "007", table));
    }
    SQL::updateData("key", sly, "order");
    // No row has this key, so nothing may be deleted; the read after reopening shows that the row
    // is still there.
    SQL::deleteData(sly, "order");
    SQL::close();
    EXPECT_EQ(SQL::getDataInfo("key", "order"), std::nullopt);

    ASSERT_TRUE(SQL::open(file));
    EXPECT_EQ(SQL::getDataInfo("key", "order"), sly);
    EXPECT_EQ(SQL::getDataInfo("key", "other"), "007");
    EXPECT_EQ(SQL::getDataInfo(sly, "other"), std::nullopt);
    EXPECT_FALSE(SQL::insertData("key", "again", "other"));
    EXPECT_FALSE(SQL::insertData(std::string(31, 'k'), "", "other"));
    // The bracket in this name would end a bracketed table name and let the rest run as SQL. The
    // row in "other" must survive it.
    EXPECT_FALSE(SQL::deleteData("none", "other] WHERE 1 OR ? --"));

    EXPECT_TRUE(SQL::deleteData("key", "order"));
    EXPECT_EQ(SQL::getDataInfo("key", "order"), std::nullopt);
    EXPECT_EQ(SQL::getDataInfo("key", "other"), "007");
    EXPECT_TRUE(SQL::deleTable("other"));
    EXPECT_EQ(SQL::getDataInfo("key", "other"), std::nullopt);
}

} // namespace
