// A player for the running battle, who uses nothing but touches on the field and the swap button.
#pragma once

#include "drive/driver.h"
#include "engine/core/random.h"

#include <cstdint>

namespace bw {

struct Skill {
    // Each shot is off by up to so many degrees either way.
    double aim_error = 0;
    // The least time from one shot to the next.
    double seconds_per_shot = 1;
};

// It may be given a battle at any point, however that was entered. It waits out the intro and taps tutorials away.
// It buys nothing and leaves the stock of boosters alone, but fires those that item bubbles load into the launcher.
// After some hundreds of shots it tires and slows down, so that every battle comes to an end.
class Autoplayer {
public:
    // The seed is that of its unsteady hand; it draws nothing from the game's own generator.
    explicit Autoplayer(Driver& game, Skill skill = {}, std::uint64_t seed = 1);

    // Plays until the battle is decided, and says whether it was won. The dialog that follows may still be to come.
    bool play();
    // Waits for the moment, and aims and fires once. False when the battle is decided instead.
    // Throws DriveError if the game has stopped taking shots, as it does under the pause dialog.
    bool take_turn();

    int shots() const { return shots_; }

private:
    // The steps from one shot to the next.
    int rest() const;
    void step();
    // False when the battle is decided first.
    bool wait_for_turn();
    void swap();
    void fire(double angle);

    Driver& game_;
    Skill skill_;
    engine::Random hand_;
    int shots_ = 0;
    // In steps.
    int rest_left_ = 0;
    int since_last_shot_ = 0;
    bool shot_in_flight_ = false;
};

} // namespace bw
