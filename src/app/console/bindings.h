// What the developer console can reach: the log and the game's managers, as Lua globals under their own names.
#pragma once

struct lua_State;

namespace bw {

void bind_game(lua_State* lua);

} // namespace bw
