/*
 * Holds the one game that guns, bullets and fortresses look up through current(), and picks the
 * controller for a level id.
 */
#include "action_scene/gun_game/gun_game.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"

namespace bw {

void GunGame::install(GunGame game)
{
    engine::run_state<GunGame>() = std::move(game);
}

const GunGame& GunGame::current()
{
    const GunGame& game = engine::run_state<GunGame>();
    engine::require(game.controller != nullptr, "no gun game is installed");
    return game;
}

GunLevelController& GunGame::level(int id) const
{
    // Id 999 takes `limitlessfuben`, any other `gunGamefuben`. current() checks neither, so the
    // chosen one is checked here.
    const auto& chosen = id == endless_level ? limitlessfuben : gunGamefuben;
    engine::require(chosen != nullptr, "the gun game has no controller for this level");
    return *chosen;
}

} // namespace bw
