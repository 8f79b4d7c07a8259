// A seeded monkey: random touches, drags, keys, clock jumps and payment answers on the whole real game, checked after
// each input, and at the end the way back to the map.
#pragma once

#include "monkey/records.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace bw {

struct MonkeyRun {
    std::uint64_t seed = 1;
    StartingRecord record = StartingRecord::fresh;
    int inputs = 1000;
    // Payments wait for the monkey to answer them, late, with success or a refusal.
    bool bridge = false;
    // Writes each input to standard error.
    bool trace = false;
};

struct MonkeyReport {
    int inputs = 0;
    // What went wrong, each with the input where it showed; the run stops at the first.
    std::vector<std::string> problems;
    // The inputs that the way back to the map took.
    int inputs_home = 0;
    std::set<std::string> windows_seen;
    // The dialogs that stood over a running level while the monkey played on.
    std::set<std::string> windows_over_level;
    int payments_granted = 0;
    int payments_refused = 0;
    // In the record at the end.
    int gold = 0;
    int lives = 0;

    bool operator==(const MonkeyReport&) const = default;
};

// The same run gives the same report. It plays in this process, which may run no other game meanwhile.
MonkeyReport play_monkey(const MonkeyRun& run);

} // namespace bw
