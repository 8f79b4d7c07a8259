// The tutorials in which the HUD has a hand: each is an overlay on one story level.
#pragma once

#include "battle/battle_manager.h"
#include "battle/battle_windows.h"

namespace bw {

struct HudLesson {
    bool is_this_level() const { return BattleManager::battleId() == level; }
    bool showing() const { return is_this_level() && TeachOverlay::showing(key); }

    int level;
    const char* key;
};

namespace lesson {

// Its first page teaches the swap.
inline constexpr HudLesson more_shots{2, "teach_2"};
inline constexpr HudLesson bomb{3, "teach_3"};
inline constexpr HudLesson dyer{4, "teach_4"};
inline constexpr HudLesson iron{5, "teach_5"};
inline constexpr HudLesson more_seconds{7, "teach_7"};
inline constexpr HudLesson wave{9, "teach_8"};

} // namespace lesson
} // namespace bw
