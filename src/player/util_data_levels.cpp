// The player record's results of story levels and of the endless mode.
#include "player/util_data.h"

#include "engine/storage/store.h"
#include "levels/catalogue.h"
#include "player/stored_text.h"
#include "shell/log.h"

#include <algorithm>

namespace bw {
namespace {

using engine::store;

// The fields stand in the order of the stored pair, score first. The public setters take the stars
// before the score.
struct TowerRecord {
    int score;
    int stars;
};

std::string tower_key(int level)
{
    return fmt::format("tower{}", level);
}

TowerRecord tower(int level)
{
    const auto [score, stars] = read_pair(tower_key(level));
    return {score, stars};
}

} // namespace

// Chapters count from 1 and the list from 0. A chapter of 0 or less reads the first entry, and one
// past the end reads the last. The list needs at least one entry for the clamp to have a valid
// range.
int UtilData::gate_stars(int chapter)
{
    return unlockStarList[std::clamp<int>(chapter, 1, unlockStarList.size()) - 1];
}

// A level counts as won once either number is non-zero, so init_tower, which writes 0 and 0, takes
// it back to not won.
bool UtilData::check_tower(int level)
{
    const TowerRecord result = tower(level);
    return result.score != 0 || result.stars != 0;
}

// Counts upwards from level 1 and stops at the first level without a result. With results for
// levels 1, 2 and 4 it gives 2, and with none for level 1 it gives 0.
int UtilData::get_max_tower()
{
    int won = 0;
    while (won < tower_count && check_tower(won + 1))
        ++won;
    return won;
}

// Takes the number of levels won and gives the chapter of the next level. One win short of
// levels_per_chapter is still chapter 1, and exactly that many gives chapter 2. The clamp keeps a
// player who has won everything in the last chapter.
int UtilData::get_level(int levels)
{
    return std::clamp(levels / levels_per_chapter + 1, 1, chapter_count);
}

// clang-format off
int UtilData::get_max_level() { return get_level(get_max_tower()); }

// The cap applies on reading, so a larger stored number stays in the record.
int UtilData::get_tower_stars(int level) { return std::min(tower(level).stars, max_stars); }
int UtilData::get_tower_score(int level) { return tower(level).score; }
void UtilData::set_tower_stars_score(int level, int stars, int score) { write_pair(tower_key(level), {score, stars}); }
// Both numbers share one stored pair, so setting one of them reads the other back first and writes
// it again unchanged.
void UtilData::set_tower_score(int level, int score) { set_tower_stars_score(level, tower(level).stars, score); }
void UtilData::set_tower_stars(int level, int stars) { set_tower_stars_score(level, stars, tower(level).score); }
void UtilData::init_tower(int level) { set_tower_stars_score(level, 0, 0); }

const BattleConfig* UtilData::get_battleData(int level) { return find_level(level); }

int UtilData::get_current_tower() { return store().get_int("current_tower"); }
int UtilData::getHighsetScore() { return store().get_int("HighsetScore"); }
void UtilData::saveHighsetScore(int score) { store().set_int("HighsetScore", score); }
// clang-format on

int UtilData::get_level_stars(int chapter)
{
    int stars = 0;
    // Chapter 1 covers levels 1 to levels_per_chapter, and chapter 2 starts at the level right
    // after.
    for (int place = 1; place <= levels_per_chapter; ++place)
        stars += get_tower_stars((chapter - 1) * levels_per_chapter + place);
    return stars;
}

int UtilData::get_totals_statrs()
{
    int stars = 0;
    for (int chapter = 1; chapter <= chapter_count; ++chapter)
        stars += get_level_stars(chapter);
    return stars;
}

GameMode UtilData::get_tower_type(int level)
{
    logf("当前正在获取的关卡数是 {}", level);
    const BattleConfig* record = get_battleData(level);
    // A level without a record is treated as a shots level.
    return record ? record->gamemode : GameMode::shots;
}

void UtilData::set_current_tower(int level)
{
    // The stored level moves forwards only, so replaying an earlier level leaves it alone.
    if (level > get_current_tower())
        store().set_int("current_tower", level);
}

} // namespace bw
