/*
 * Checks the numbers given to flavour names and the profile that belongs to each flavour. The
 * first test needs no run, while the second uses the fixture to see which flavour a new run has.
 */
#include "shell/platform.h"
#include "support/run_test.h"

#include <tuple>

namespace bw {
namespace {

using Numbers = std::map<std::string, int>;
using Flavours = RunTest;

TEST(FlavourNames, AreNumberedFromOneAboveTheBase)
{
    const std::vector<std::string> names = {"beta", "googleplay"};
    EXPECT_EQ(Platform_Id::creatEnumTable(names),
              (Numbers{{"beta", static_cast<int>(Platform_ZRKA::beta)},
                       {"googleplay", static_cast<int>(Platform_ZRKA::googleplay)}}));
    // Numbers follow the order of the list: with base 10 the first name gets 10 + 1 and the second
    // 10 + 2.
    EXPECT_EQ(Platform_Id::creatEnumTable(names, 10), (Numbers{{"beta", 11}, {"googleplay", 12}}));
    EXPECT_EQ(Platform_Id::creatEnumTable({}), Numbers{});
}

TEST_F(Flavours, EachHasItsOwnProfileAndARunStartsAsBeta)
{
    EXPECT_EQ(Platform_Id::tag(), Platform_ZRKA::beta);
    // Both references are held while the fields are read, so looking up one profile must not
    // overwrite the other.
    const PlatformProfile& beta = Platform_Info(Platform_ZRKA::beta);
    const PlatformProfile& googleplay = Platform_Info(Platform_ZRKA::googleplay);
    EXPECT_EQ(std::tuple(beta.facebook, beta.guide, beta.mulit_language, beta.vip_index, beta.wexin, beta.youmeng),
              std::tuple(false, true, true, 1, false, false));
    EXPECT_EQ(std::tuple(googleplay.facebook, googleplay.guide, googleplay.mulit_language, googleplay.vip_index,
                         googleplay.wexin, googleplay.youmeng),
              std::tuple(true, false, true, 2, false, false));
}

} // namespace
} // namespace bw
