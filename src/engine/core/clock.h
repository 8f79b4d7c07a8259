// The game's two kinds of time: fixed steps, and the wall clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

inline constexpr int steps_per_second = 60;
inline constexpr double step_seconds = 1.0 / steps_per_second;

// Sums of tenths of a second are not exact; times this close count as equal.
inline constexpr double time_tolerance = 1e-6;

// The number of whole steps that cover a time.
std::int64_t steps_in(double seconds);

// Follows the system's clock until it is set; from then on it moves only with the steps.
class WallClock {
public:
    std::time_t now() const;
    void set(std::time_t now);
    void step() { ++steps_since_set_; }

private:
    std::optional<std::time_t> set_to_;
    std::int64_t steps_since_set_ = 0;
};

WallClock& wall_clock();

} // namespace engine
