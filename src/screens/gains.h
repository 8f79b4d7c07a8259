// How the shops and the rewards let the player see what has just been added to the record.
#pragma once

#include "player/rewards.h"
#include "ui/widget_names.h"

#include <string_view>
#include <vector>

namespace bw {

struct Gain {
    static Gain of(AwardType type, int amount);
    static Gain of(BallType booster, int count) { return of(static_cast<AwardType>(booster), count); }
    static Gain gold(int amount) { return of(AwardType::gold, amount); }
    static Gain lives(int count) { return {"heart", count}; }

    // The name of a picture of the kit.
    std::string_view icon;
    int amount;
};

// Sparks fly from the widget and the gains rise from it, over every window. Nothing happens if it is not on screen.
void celebrate(const Node& source, const std::vector<Gain>& gains = {});

// Keeps the label at the player's gold for as long as it is on screen, whichever window changes that.
void follow_gold(Label& label);

} // namespace bw
