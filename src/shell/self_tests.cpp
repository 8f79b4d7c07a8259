/*
 * Starts timers and callbacks with different delays and prints as they fire, for a reader to
 * compare with the expected order. They live in the run state because they must outlast the
 * function that starts them, and that also keeps the captured references to the test valid.
 */
#include "shell/self_tests.h"

#include "engine/core/run_state.h"
#include "shell/callback.h"
#include "shell/log.h"
#include "shell/timer.h"

#include <optional>

namespace bw {
namespace {

struct TimerTest {
    timer timer0, timer1;
    callback report, farewell;
};

struct CallbackTest {
    callback after_1, after_2, after_3, after_4;
};

// A test that is run again replaces its earlier run.
template <class Test>
Test& begin_test()
{
    // Destroys the earlier run's timers before it makes new ones.
    return engine::run_state<std::optional<Test>>().emplace();
}

} // namespace

void testtimer()
{
    auto& test = begin_test<TimerTest>();
    const auto tick = [](double elapsed) { print("timer:", elapsed); };
    test.timer0.start(1, tick);
    test.timer1.start(2, tick);
    test.report.start(2, [](double elapsed) {
        print("cb1:", elapsed);
        timer::print_running();
    });
    // Stops timer0 alone; timer1 is left ticking.
    test.farewell.start(10, [&test](double) {
        test.timer0.stop();
        print("bye bye timer0");
        timer::print_running();
    });
}

void testcallback()
{
    auto& test = begin_test<CallbackTest>();
    const auto tell = [](double elapsed) { print("time:", elapsed); };
    test.after_1.start(1, tell);
    test.after_2.start(2, [tell](double elapsed) {
        tell(elapsed);
        callback::print_running();
    });
    test.after_4.start(4, tell);
    // Cancels after_4 a second before it is due, so no line should appear for 4 seconds.
    test.after_3.start(3, [tell, &test](double elapsed) {
        tell(elapsed);
        test.after_4.cancel();
        callback::print_running();
    });
    // Printed in the order of starting, with after_4 ahead of after_3.
    print(test.after_1.schedule_id(), test.after_2.schedule_id(), test.after_4.schedule_id(),
          test.after_3.schedule_id());
}

} // namespace bw
