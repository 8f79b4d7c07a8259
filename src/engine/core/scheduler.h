// Calls functions at intervals of whole steps.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Given the seconds since its previous call.
using Tick = std::function<void(double elapsed)>;

// A function's place in the scheduler. It ends when it is cancelled, replaced or destroyed, also from inside the call.
class Schedule {
public:
    Schedule() = default;
    Schedule(Schedule&&) noexcept = default;
    Schedule& operator=(Schedule&& other) noexcept;
    ~Schedule() { cancel(); }

    void cancel();
    bool active() const { return entry_ != nullptr; }
    // Counts up through the run; 0 when not active.
    int id() const;

private:
    friend class Scheduler;
    struct Entry;

    std::shared_ptr<Entry> entry_;
};

class Scheduler {
public:
    // The interval is rounded up to whole steps, 0 meaning every step. The first call comes one interval from now.
    [[nodiscard]] Schedule every(double seconds, Tick tick);

    // Functions that are due in the same step run in the order in which they were scheduled.
    void step();

private:
    std::vector<std::shared_ptr<Schedule::Entry>> entries_;
    int last_id_ = 0;
};

Scheduler& scheduler();

} // namespace engine
