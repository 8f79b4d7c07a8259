#include "app/console/script.h"

#include "app/console/bindings.h"
#include "app/console/lua_table.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"

#include <algorithm>

namespace bw {
namespace {

// The collector never rests, and works as fast as Lua 5.4 allows: a larger multiplier would wrap around.
constexpr int collector_pause = 100;
constexpr int collector_step_multiplier = 1000;

struct State {
    std::unique_ptr<lua_State, decltype(&lua_close)> lua{nullptr, lua_close};
};

// Source text only: Lua does not check precompiled code.
bool compile(lua_State* lua, std::string_view text, const std::string& name)
{
    return luaL_loadbufferx(lua, text.data(), text.size(), name.c_str(), "t") == LUA_OK;
}

int add_traceback(lua_State* lua)
{
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

void run_chunk(lua_State* lua, std::string_view text)
{
    const int top = lua_gettop(lua);
    lua_pushcfunction(lua, add_traceback);
    const bool ran = compile(lua, text, "=console") && lua_pcall(lua, 0, 0, top + 1) == LUA_OK;
    const std::string error = !ran && lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "the chunk failed";
    lua_settop(lua, top);
    engine::require(ran, error);
}

// Modules are assets, so a downloaded one wins over the packaged one.
int search_assets(lua_State* lua)
{
    std::string path = luaL_checkstring(lua, 1);
    std::ranges::replace(path, '.', '/');
    path += ".lua";
    const auto text = engine::files().exists(path) ? engine::files().read(path) : std::nullopt;
    if (!text) {
        lua_pushfstring(lua, "no asset '%s'", path.c_str());
        return 1;
    }
    if (!compile(lua, *text, "@" + path))
        return lua_error(lua);
    lua_pushstring(lua, path.c_str());
    return 2;
}

// In place of the searchers that look all over the machine. The first, for package.preload, stays.
void load_modules_from_assets(lua_State* lua)
{
    lua_getglobal(lua, "package");
    lua_newtable(lua);
    lua_getfield(lua, -2, "searchers");
    lua_rawgeti(lua, -1, 1);
    lua_rawseti(lua, -3, 1);
    lua_pop(lua, 1);
    lua_pushcfunction(lua, search_assets);
    lua_rawseti(lua, -2, 2);
    lua_setfield(lua, -2, "searchers");
    lua_pop(lua, 1);
}

lua_State* current_state()
{
    auto& lua = engine::run_state<State>().lua;
    if (!lua) {
        lua.reset(luaL_newstate());
        engine::require(lua != nullptr, "no memory for a Lua state");
        lua_gc(lua.get(), LUA_GCINC, collector_pause, collector_step_multiplier, 0);
        luaL_openlibs(lua.get());
        load_modules_from_assets(lua.get());
        bind_game(lua.get());
        run_chunk(lua.get(), "require 'scripts/QuorEx'");
    }
    return lua.get();
}

} // namespace

void Script::run(std::string_view text)
{
    run_chunk(current_state(), text);
}

void Script::collect_garbage()
{
    if (const auto& lua = engine::run_state<State>().lua)
        lua_gc(lua.get(), LUA_GCCOLLECT);
}

} // namespace bw
