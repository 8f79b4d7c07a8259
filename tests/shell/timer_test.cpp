/*
 * Checks repeating timers against the run's own time, which moves only when the test steps it, so
 * the counts are exact.
 */
#include "engine/core/fault.h"
#include "shell/timer.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using Timer = RunTest;

TEST_F(Timer, FiresAtWholeStepsWithTheElapsedTime)
{
    // A minute has 3600 steps, and an interval is rounded up to whole steps. So 0.11 s, or 6.6
    // steps, becomes 7, and 3600 / 7 gives 514 calls; 0.01 s is less than a step and fires at each
    // one.
    const struct {
        double interval;
        int calls_in_a_minute;
    } cases[] = {{0, 3600}, {0.01, 3600}, {0.1, 600}, {0.11, 514}, {0.5, 120}, {60, 1}};
    for (const auto& [interval, calls_in_a_minute] : cases) {
        int calls = 0;
        timer clock;
        clock.start(interval, [&, least = interval](double elapsed) {
            ++calls;
            EXPECT_GE(elapsed, least);
        });
        wait(60);
        EXPECT_EQ(calls, calls_in_a_minute) << interval;
    }
    EXPECT_TRUE(timer::running().empty());
}

TEST_F(Timer, StartingARunningOneIsAFaultThatChangesNothing)
{
    int calls = 0;
    timer clock;
    EXPECT_THROW(clock.start(1, nullptr), engine::Fault);
    clock.start(1, [&](double) { ++calls; });
    // The refused start must leave the first interval and function in place: two calls in two
    // seconds.
    EXPECT_THROW(clock.start(0, [](double) { FAIL(); }), engine::Fault);
    wait(2);
    EXPECT_EQ(calls, 2);
    timer::print_running();
    EXPECT_TRUE(log.contains("timer_test.cpp:"));
}

TEST_F(Timer, MayBeRestartedOrDestroyedFromInsideACall)
{
    std::vector<std::int64_t> steps;
    auto first = std::make_unique<timer>();
    auto second = std::make_unique<timer>();
    // In step 1 `first` destroys `second` before its turn and restarts itself. In step 2 the new
    // function destroys `first`, then still uses its captures, so a timer must keep a running
    // function alive until it returns.
    first->start(0, [&](double) {
        second.reset();
        first->stop();
        first->start(0, [&](double) {
            first.reset();
            steps.push_back(run.step_count());
        });
    });
    second->start(0, [](double) { FAIL(); });
    step(5);
    EXPECT_THAT(steps, testing::ElementsAre(2));
}

} // namespace
} // namespace bw
