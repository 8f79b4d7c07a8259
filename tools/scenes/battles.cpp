// Goes straight into a story level, given its number, or into an endless run.
#include "battle/scenes/battle.h"
#include "battle/scenes/unlimit_battle.h"
#include "engine/core/fault.h"
#include "scenes/scenes.h"

#include <cstdlib>

namespace bw {

void open_level(const SceneArguments& arguments)
{
    BattleManager::battleId() = arguments.empty() ? 1 : std::atoi(arguments.front().c_str());
    battle::enter();
    engine::require(BattleManager::battle() != nullptr, "there is no level of that number");
}

void open_endless(const SceneArguments&)
{
    unlimitBattle::enter();
}

} // namespace bw
