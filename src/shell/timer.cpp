/*
 * Ties each repeating schedule to a per-run registry of running timers, which print_running lists
 * with the places that started them. start enters a timer in both, and stop takes it out of both.
 */
#include "shell/timer.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"

namespace bw {

void timer::start(double interval, engine::Tick tick, std::source_location caller)
{
    engine::require(isIdle());
    engine::require(tick != nullptr);
    engine::run_state<Running>()[this] = caller;
    scheduler_id = engine::scheduler().every(interval, std::move(tick));
}

void timer::stop()
{
    // The destructor comes here too, perhaps with no current runtime; then only the schedule is
    // cancelled.
    if (!isIdle() && engine::Runtime::current())
        engine::run_state<Running>().erase(this);
    scheduler_id.cancel();
}

const timer::Running& timer::running()
{
    return engine::run_state<Running>();
}

void timer::print_running()
{
    print_started_by("running timers:", running(), "----------------------");
}

} // namespace bw
