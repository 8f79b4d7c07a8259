/*
 * Converts seconds to fixed steps, and keeps a wall clock that can be set.
 */
#include "engine/core/clock.h"

#include <cmath>

namespace engine {

std::int64_t steps_in(double seconds)
{
    // Without the tolerance, 0.30000000000000004 seconds would take 19 steps instead of 18.
    return static_cast<std::int64_t>(std::ceil((seconds - time_tolerance) * steps_per_second));
}

std::time_t WallClock::now() const
{
    // Whole seconds only: 90 steps add 1.
    return set_to_ ? *set_to_ + steps_since_set_ / steps_per_second : std::time(nullptr);
}

void WallClock::set(std::time_t now)
{
    set_to_ = now;
    steps_since_set_ = 0;
}

} // namespace engine
