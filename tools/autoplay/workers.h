// Plays many trials on several cores. A process holds one game at a time, so the workers are processes.
#pragma once

#include "autoplay/trial.h"

namespace bw {

// The results are in the order of the trials, whatever the number of jobs. No game may be running in this process.
// Throws if a trial could not be played.
std::vector<TrialResult> play_trials(const std::vector<Trial>& trials, int jobs);

} // namespace bw
