// Reads level and chunk records in the form of docs/levels.md. What is malformed throws engine::DataError.
#pragma once

#include "levels/battle_config.h"

namespace engine {
class Json;
}

namespace bw {

BattleConfig read_battle_config(const engine::Json& json);
UnbattleConfig read_unbattle_config(const engine::Json& json);

// A list of rows, each drawn as a text or given as a list of codes.
GridRows read_grid(const engine::Json& json);

} // namespace bw
