// A marker on the chapter map: a level with its number and stars, or the gate.
#pragma once

#include "levels/battle_config.h"
#include "ui/component/buttons.h"

namespace bw {

// The first three are the game modes.
enum class MarkerKind { shots = 1, time = 2, sinking = 3, unreached = 4, locked = 5, gate = 6 };

constexpr MarkerKind marker_kind(GameMode mode)
{
    return static_cast<MarkerKind>(mode);
}

// The buttons of the marker model, one for each kind, of which a marker shows one.
inline constexpr std::string_view marker_lock_button = "lock_Item";
inline constexpr std::string_view marker_buttons[] = {"limit_Item", "time_Item", "standard_Item", "no_Item",
                                                      marker_lock_button};

constexpr std::string_view marker_button_of(MarkerKind kind)
{
    return kind == MarkerKind::gate ? marker_lock_button : marker_buttons[static_cast<int>(kind) - 1];
}

class yq_Home_Item {
public:
    // A copy of the model, in a holder named "marker_" plus the level number.
    static yq_Home_Item create(const Node& model, MarkerKind kind, const Callback& on_tap, int stars, int level);

    void set_position(Vec2 position) const { view->set_position(position); }
    // On a gate: how many of the stars that it takes the player has.
    void show_toll(int stars, int needed) const;
    void release() { view = nullptr; }

    NodePtr view;
    std::shared_ptr<GUIbutton> lock_Item;
};

} // namespace bw
