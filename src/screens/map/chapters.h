// How the levels fall into chapters, and how far the player's stars reach.
#pragma once

#include "player/util_data.h"

namespace bw {

// Winning every level up to this one opens the endless mode.
inline constexpr int endless_opening_level = 24;

// 1 also for level 0.
constexpr int chapter_of(int level)
{
    return (level - 1) / levels_per_chapter + 1;
}

constexpr int last_level_of(int chapter)
{
    return chapter * levels_per_chapter;
}

// `place` counts from 1.
constexpr int level_at(int chapter, int place)
{
    return last_level_of(chapter - 1) + place;
}

bool gate_is_open_after(int chapter);
// Whether the level ends its chapter, and the gate behind it is shut.
bool stands_at_shut_gate(int level);
// The last chapter that the chapter buttons offer.
int last_open_chapter();

} // namespace bw
