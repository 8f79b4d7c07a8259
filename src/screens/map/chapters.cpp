/*
 * Weighs the player's total of stars against the gates to tell how far the chapters are open.
 */
#include "screens/map/chapters.h"

#include <algorithm>

namespace bw {

bool gate_is_open_after(int chapter)
{
    return UtilData::get_totals_statrs() >= UtilData::gate_stars(chapter);
}

bool stands_at_shut_gate(int level)
{
    const int chapter = chapter_of(level);
    return level == last_level_of(chapter) && !gate_is_open_after(chapter);
}

int last_open_chapter()
{
    const int reached = chapter_of(UtilData::get_max_tower());
    // An open gate is not enough: the chapter's last level must have a star too.
    const bool passed = gate_is_open_after(reached) && UtilData::get_tower_stars(last_level_of(reached)) > 0;
    return std::min(passed ? reached + 1 : reached, chapter_count);
}

} // namespace bw
