// The lives clock: one life for every twenty minutes of clock time, counted only from the game's start.
#pragma once

#include <ctime>

namespace bw {

class LifeManage {
public:
    // The minutes that one life takes.
    static constexpr int addtimeMax = 20;

    // The clock's state belongs to the run, so every instance is the same clock.
    static LifeManage create() { return {}; }

    // Sets the clock up, idle.
    static void init();
    // Counts from now, and tests once a minute for the rest of the run.
    static void start();

    // The moment from which the next life is counted.
    static void set_life_time();
    static std::time_t get_life_time();

    // One test: adds the lives that are due, up to UtilData::get_life_limit.
    static void lifetimeUp();
};

} // namespace bw
