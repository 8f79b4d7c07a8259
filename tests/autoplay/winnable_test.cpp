#include "autoplay/trial.h"

#include <gtest/gtest.h>

using namespace bw;

namespace {

constexpr int levels_per_case = 10;

class Winnable : public testing::TestWithParam<int> {};

} // namespace

// The first seed nearly always does. The others keep a change in the order of random draws from failing a sound level.
TEST_P(Winnable, TheAutoplayerWinsEachLevelOnOneOfTheFirstSeeds)
{
    constexpr std::uint64_t last_seed = 5;
    for (int level = GetParam(); level < GetParam() + levels_per_case; ++level) {
        TrialResult result;
        for (std::uint64_t seed = 1; seed <= last_seed && result.stars == 0; ++seed) {
            result = play_trial({level, seed});
            EXPECT_EQ(result.faults, 0) << "level " << level << ", seed " << seed;
        }
        EXPECT_GT(result.stars, 0) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Winnable, testing::Range(1, 101, levels_per_case),
                         testing::PrintToStringParamName());

TEST(EndlessRun, PassesSeveralChunkChangesWithEveryBubbleInItsPlaceAndEnds)
{
    const TrialResult result = play_trial({.level = std::nullopt, .skill = {.seconds_per_shot = 2}});
    EXPECT_GE(result.chunk_changes, 4);
    EXPECT_EQ(result.misplaced, 0);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.faults, 0);
}
