// What a battle needs of the windows that stand over it: the HUD, the tutorial overlays and the dialogs.
#pragma once

#include <string>

namespace bw {

// The window "fight". It is BattleManager::fightUI() for as long as it shows.
class FightUI {
public:
    virtual ~FightUI() = default;

    // Lays the HUD out for the running level.
    virtual void setCfg() = 0;
    // Starts its tick, unless that runs, and lets its buttons work.
    virtual void gostar() = 0;
    // Shows the stock of boosters anew.
    virtual void show_item() = 0;
};

// The windows "teach_1" to "teach_9".
class TeachOverlay {
public:
    static constexpr int count = 9;

    // Null unless the overlay of that key is on screen.
    static TeachOverlay* showing(const std::string& key);

    virtual ~TeachOverlay() = default;

    // The page, from 1; 0 while there is none yet.
    virtual int getIndex() const = 0;
    virtual void goto_(int page) = 0;
    // Ends an opening that is under way, so that the next request to hide is obeyed.
    virtual void cut_opening_short() = 0;
};

// Calls the HUD's gostar, if it shows.
void start_hud();
// Takes play and the HUD's tick up again, after a dialog that the HUD has opened. Does nothing without a level.
void resume_level();

// Sends away the dialogs that speak of a level that is being torn down. A shot in flight can end a level under one of
// them, and the player then leaves by another.
void close_level_dialogs();

} // namespace bw
