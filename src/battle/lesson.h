// The tutorials: each is an overlay that belongs to one story level.
#pragma once

#include "battle/battle_manager.h"
#include "battle/battle_windows.h"

namespace bw {

struct Lesson {
    bool is_this_level() const { return BattleManager::battleId() == level; }
    // Null unless it is on screen, on its own level.
    TeachOverlay* showing() const { return is_this_level() ? TeachOverlay::showing(key) : nullptr; }

    int level;
    const char* key;
};

namespace lesson {

inline constexpr Lesson aiming{1, "teach_1"};
// Its first page teaches the swap.
inline constexpr Lesson more_shots{2, "teach_2"};
inline constexpr Lesson bomb{3, "teach_3"};
inline constexpr Lesson dyer{4, "teach_4"};
inline constexpr Lesson iron{5, "teach_5"};
inline constexpr Lesson all_boosters{6, "teach_6"};
// Its first page teaches the clock, which waits until that has been read.
inline constexpr Lesson more_seconds{7, "teach_7"};
inline constexpr Lesson wave{9, "teach_8"};
// It follows the boss's banner.
inline constexpr Lesson boss{12, "teach_9"};

} // namespace lesson
} // namespace bw
