// The monkey replays a seed exactly, so that whatever it finds can be followed input by input.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

using namespace bw;

TEST(Monkey, ASeedPlaysTheSameWhateverRanBefore)
{
    const MonkeyRun runs[] = {{.seed = 6, .record = StartingRecord::late_game, .inputs = 400, .bridge = true},
                              {.seed = 9, .record = StartingRecord::fresh, .inputs = 400}};
    std::vector<MonkeyReport> first;
    for (const MonkeyRun& run : runs)
        first.push_back(play_monkey(run));
    for (int index : {1, 0}) {
        SCOPED_TRACE(runs[index].seed);
        const MonkeyReport again = play_monkey(runs[index]);
        EXPECT_EQ(again, first[index]);
        EXPECT_EQ(again.inputs, runs[index].inputs);
        EXPECT_EQ(again.problems, std::vector<std::string>{});
        EXPECT_GT(again.windows_seen.size(), 3U);
    }
}
