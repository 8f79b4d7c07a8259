// Turns the time that really passes into whole steps, so that the pace is the same on any display.
#pragma once

namespace engine {

class FramePacer {
public:
    // How many steps are due now that some more seconds have passed.
    int steps_due(double seconds_passed);
    double seconds_to_next_step() const;

private:
    double owed_seconds_ = 0;
};

} // namespace engine
