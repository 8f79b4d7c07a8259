// The one-shot counterpart of timer. It is cancelled when it is destroyed.
#pragma once

#include "engine/core/scheduler.h"
#include "shell/started_by.h"

namespace bw {

class callback {
public:
    callback() = default;
    ~callback() { cancel(); }
    callback(const callback&) = delete;
    callback& operator=(const callback&) = delete;

    // Calls the function once after the delay; it may arm this again. Starting an armed callback is a fault.
    void start(double delay, engine::Tick function, std::source_location caller = std::source_location::current());
    void cancel();
    bool isIdle() const { return !scheduler_id.active(); }
    // 0 when idle.
    int schedule_id() const { return scheduler_id.id(); }

    // Every armed callback, with the place that armed it.
    static const StartedBy<callback>& running();
    static void print_running();

private:
    engine::Schedule scheduler_id;
};

} // namespace bw
