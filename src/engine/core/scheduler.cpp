/*
 * Keeps a list of entries, each shared between the scheduler and the Schedule that its caller
 * holds. Cancelling only marks an entry, and step() drops marked entries once its loop is over.
 * Times are step numbers of the run, not seconds.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace engine {

struct Schedule::Entry {
    int id;
    Tick tick;
    std::int64_t interval;
    std::int64_t due;
    bool cancelled = false;
};

Schedule& Schedule::operator=(Schedule&& other) noexcept
{
    cancel();
    entry_ = std::move(other.entry_);
    return *this;
}

void Schedule::cancel()
{
    if (entry_)
        entry_->cancelled = true;
    // Gives up this handle's share only. The scheduler's own share keeps the function alive when
    // it cancels itself during its call.
    entry_.reset();
}

int Schedule::id() const
{
    return entry_ ? entry_->id : 0;
}

Schedule Scheduler::every(double seconds, Tick tick)
{
    const std::int64_t interval = std::max<std::int64_t>(1, steps_in(seconds));
    Schedule schedule;
    schedule.entry_ = std::make_shared<Schedule::Entry>(
        Schedule::Entry{++last_id_, std::move(tick), interval, runtime().step_count() + interval});
    entries_.push_back(schedule.entry_);
    return schedule;
}

void Scheduler::step()
{
    const std::int64_t now = runtime().step_count();
    // By index, because a call may schedule more.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        // Refers to the entry itself, not to its place in the vector, so it survives growth of the
        // list.
        Schedule::Entry& entry = *entries_[index];
        if (entry.cancelled || entry.due > now)
            continue;
        // Set before the call, so a function that throws still waits a full interval.
        entry.due = now + entry.interval;
        guarded([&] { entry.tick(static_cast<double>(entry.interval) / steps_per_second); });
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

} // namespace engine
