/*
 * Makes a one-shot out of the scheduler's repeating every by cancelling on the first call, and
 * keeps a per-run table of the armed callbacks and their callers.
 */
#include "shell/callback.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"

namespace bw {

void callback::start(double delay, engine::Tick function, std::source_location caller)
{
    engine::require(isIdle() && function != nullptr);
    engine::run_state<StartedBy<callback>>()[this] = caller;
    scheduler_id = engine::scheduler().every(delay, [this, function = std::move(function)](double elapsed) {
        // Cancelling first ends the repetition and leaves this idle, so that the function can call
        // start again without failing its check.
        cancel();
        function(elapsed);
    });
}

void callback::cancel()
{
    // The destructor comes here too, perhaps with no runtime left, and then there is no run state
    // to erase from.
    if (!isIdle() && engine::Runtime::current())
        engine::run_state<StartedBy<callback>>().erase(this);
    scheduler_id.cancel();
}

const StartedBy<callback>& callback::running()
{
    return engine::run_state<StartedBy<callback>>();
}

void callback::print_running()
{
    print_started_by("running callbacks:", running(), "-------------------------");
}

} // namespace bw
