/*
 * Keeps the installed drag game in the state of the run; current faults unless it has both a
 * controller and a player.
 */
#include "action_scene/drag_game/drag_game.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"

namespace bw {

void DragGame::install(DragGame game)
{
    engine::run_state<DragGame>() = std::move(game);
}

const DragGame& DragGame::current()
{
    const DragGame& game = engine::run_state<DragGame>();
    engine::require(game.controller && game.player, "no drag game is installed");
    return game;
}

} // namespace bw
