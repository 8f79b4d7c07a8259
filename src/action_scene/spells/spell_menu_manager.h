// The buttons that prepare a skill and choose the career of the player, which must be a Hero.
#pragma once

namespace bw {

// The menus stay on the UI layer for the rest of the run.
class SpellMenuManager {
public:
    static void init() {}
    // Also creates the career buttons.
    static void create_skillbtn();
    static void create_careerbtn();
};

} // namespace bw
