// The game's repeating timer. It stops when it is destroyed.
#pragma once

#include "engine/core/scheduler.h"
#include "shell/started_by.h"

namespace bw {

class timer {
public:
    using Running = StartedBy<timer>;

    timer() = default;
    ~timer() { stop(); }
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    // An interval of 0 means every step. Starting a running timer is a fault.
    void start(double interval, engine::Tick tick, std::source_location caller = std::source_location::current());
    void stop();
    bool isIdle() const { return !scheduler_id.active(); }

    // Every running timer, with the place that started it.
    static const Running& running();
    static void print_running();

private:
    engine::Schedule scheduler_id;
};

} // namespace bw
