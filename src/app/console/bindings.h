// What the developer console can reach: the log and the game's managers, as Lua globals under their own names.
#pragma once

struct lua_State;

namespace bw {

void bind_game(lua_State* lua);

// Its parts. Each binds the members that take and give plain values.
void bind_player_record(lua_State* lua);
void bind_windows(lua_State* lua);
void bind_battle(lua_State* lua);
void bind_world(lua_State* lua);

} // namespace bw
