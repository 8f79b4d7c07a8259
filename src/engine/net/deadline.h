// A moment of real time at which a wait on the network gives up.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

class Deadline {
public:
    using Timeout = std::chrono::milliseconds;

    explicit Deadline(Timeout timeout = Timeout::zero()) : end_(Clock::now() + timeout) {}

    Timeout left() const { return std::max(std::chrono::ceil<Timeout>(end_ - Clock::now()), Timeout::zero()); }
    bool passed() const { return left() == Timeout::zero(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point end_;
};

} // namespace engine
