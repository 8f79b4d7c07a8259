// One play of a level, or one endless run, by the autoplayer in a game of its own with a new player record.
#pragma once

#include "autoplay/autoplayer.h"

namespace bw {

struct Trial {
    // Nothing for an endless run.
    std::optional<int> level;
    std::uint64_t seed = 1;
    Skill skill;
};

struct TrialResult {
    bool won = false;
    int stars = 0;
    int score = 0;
    int shots = 0;
    int chunk_changes = 0;
    // The most bubbles that were ever off the honeycomb, or in another's place, after a chunk change.
    int misplaced = 0;
    int faults = 0;
};

// The game's log is written to standard error only if it met a fault.
TrialResult play_trial(const Trial& trial);

} // namespace bw
