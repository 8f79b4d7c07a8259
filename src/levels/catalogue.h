// The registries of story levels and endless chunks, filled at start-up from data/levels/.
#pragma once

#include "levels/battle_config.h"

#include <map>

namespace bw {

// Registers every file that the index names, once in a run. A malformed file is reported and left out whole.
void load_catalogue();

// Registers a record in place of any with the same id. A record keeps its address for the whole run.
void battleConfig(BattleConfig record);
void unbattleConfig(UnbattleConfig record);

// By id.
const std::map<int, BattleConfig>& data_battleConfigs();
const std::map<int, UnbattleConfig>& data_unbattleConfigs();

// Null when there is no such level.
const BattleConfig* find_level(int id);
// The chunks of one difficulty step, in the order of their ids.
std::vector<const UnbattleConfig*> chunks_of_step(int level);

} // namespace bw
