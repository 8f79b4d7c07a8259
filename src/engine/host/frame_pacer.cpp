#include "engine/host/frame_pacer.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

// After a longer stall the game slows down rather than leaps.
constexpr int most_steps_at_once = 5;

// A step may come this early, so that a 60 Hz display's jitter does not give frames of no step and of two.
constexpr double slack_seconds = 0.002;

} // namespace

int FramePacer::steps_due(double seconds_passed)
{
    owed_seconds_ = std::min(owed_seconds_ + seconds_passed, most_steps_at_once * step_seconds);
    const int steps = static_cast<int>((owed_seconds_ + slack_seconds) / step_seconds);
    owed_seconds_ -= steps * step_seconds;
    return steps;
}

double FramePacer::seconds_to_next_step() const
{
    return std::max(0.0, step_seconds - slack_seconds - owed_seconds_);
}

} // namespace engine
