/*
 * Looks up the run's own progress in maps that may lack a key, and passes gold, items and level
 * starts on to the main game's player record and battle code.
 */
#include "alt_screens/older_game/older_game.h"

#include "battle/scenes/battle.h"
#include "engine/core/run_state.h"
#include "screens/map/chapters.h"

namespace bw {

MapRecord OlderGame::getFubenDataByKey(int key) const
{
    const auto found = maps.find(key);
    // A missing key gives a closed record with no score and no stars, and the map gains no entry.
    return found != maps.end() ? found->second : MapRecord{};
}

int OlderGame::getAllStar() const
{
    int total = 0;
    for (const auto& [key, record] : maps)
        total += record.stars;
    return total;
}

std::optional<bool> OlderGame::getGunIsBigPower(int gun) const
{
    const auto found = unlimited_bullets.find(gun);
    return found != unlimited_bullets.end() ? std::optional(found->second) : std::nullopt;
}

OlderGame& older_game()
{
    return engine::run_state<OlderGame>();
}

void player_manager::add_gold(int amount)
{
    UtilData::add_gold(amount);
}

void player_manager::setItemAddCount(BallType item, int count)
{
    UtilData::add_tool_nums(item, count);
}

void gunGamefuben::enterfuben(int key)
{
    // Set before entering, so that the id is in place when the battle starts.
    BattleManager::battleId() = level_at(key, 1);
    battle::enter();
}

} // namespace bw
