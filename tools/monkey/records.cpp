/*
 * Maps a seed to one of four starting records, names it for reports, and writes its progress
 * through UtilData. The writer acts on the store of the running game, so a game must have been
 * started first, and its caller saves afterwards.
 */
#include "monkey/records.h"

#include "player/util_data.h"

namespace bw {
namespace {

// Levels count from 1, and the score follows the stars: two stars store 2000.
void store_wins(int levels, int stars)
{
    for (int level = 1; level <= levels; ++level)
        UtilData::set_tower_stars_score(level, stars, 1000 * stars);
}

} // namespace

StartingRecord starting_record_of_seed(std::uint64_t seed)
{
    // The cast needs the enumerators to run from 0 without gaps and to number
    // starting_record_count; seed 6 gives 2, late_game.
    return static_cast<StartingRecord>(seed % starting_record_count);
}

std::string_view name_of(StartingRecord record)
{
    switch (record) {
    case StartingRecord::fresh: return "fresh";
    case StartingRecord::mid_game: return "mid-game";
    case StartingRecord::late_game: return "late-game";
    case StartingRecord::endless_ready: return "endless-ready";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void write_starting_record(StartingRecord record)
{
    switch (record) {
    case StartingRecord::fresh: return;
    case StartingRecord::mid_game:
        // Short of a star here and there, so that the first gate is still shut.
        store_wins(9, 2);
        UtilData::set_gold(120);
        UtilData::set_life(2);
        UtilData::set_current_tower(9);
        return;
    case StartingRecord::late_game:
        store_wins(levels_per_chapter, max_stars);
        // The remainder is at most max_stars - 1, so each of these levels gets from 1 to max_stars
        // stars.
        for (int level = levels_per_chapter + 1; level <= 22; ++level)
            UtilData::set_tower_stars_score(level, 1 + level % max_stars, 500);
        UtilData::set_gold(4800);
        UtilData::set_life(5);
        for (const BallType booster : boosters)
            UtilData::set_tool_nums(booster, 7);
        UtilData::set_current_tower(22);
        // No other record sets the language.
        UtilData::set_language(Language::chinese);
        return;
    case StartingRecord::endless_ready:
        store_wins(24, max_stars);
        UtilData::set_gold(40);
        UtilData::set_life(1);
        UtilData::set_current_tower(24);
        return;
    }
}

} // namespace bw
