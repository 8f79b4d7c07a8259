/*
 * Checks that the pacer turns frame times into 60 steps a second, whatever the display's rate.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, KeepsOnePaceOnAnyDisplay)
{
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame)
            steps += pacer.steps_due(1.0 / hertz);
        EXPECT_EQ(steps, 600) << hertz << " Hz";
    }
}

TEST(FramePacer, RidesOutJitterAndDoesNotLeapAfterAStall)
{
    FramePacer pacer;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(pacer.steps_due(1.0 / 60 + (frame % 2 ? 0.001 : -0.001)), 1);
    // Thirty seconds would be 1800 steps; five are given and the rest dropped, as the next call
    // shows.
    EXPECT_EQ(pacer.steps_due(30), 5);
    EXPECT_EQ(pacer.steps_due(0), 0);
}

} // namespace
} // namespace engine
