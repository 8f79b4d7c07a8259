#include "app/console/bindings.h"

#include "app/console/app_messages.h"
#include "app/console/client_web_socket.h"
#include "app/console/lua_table.h"

namespace bw {
namespace {

int print(lua_State* lua)
{
    std::vector<std::optional<std::string>> values(lua_gettop(lua));
    for (int index = 1; auto& value : values) {
        if (!lua_isnil(lua, index)) {
            value = luaL_tolstring(lua, index, nullptr);
            lua_pop(lua, 1);
        }
        ++index;
    }
    ClientWebSocket::print_values(values);
    return 0;
}

int logf(lua_State* lua)
{
    lua_getglobal(lua, "string");
    lua_getfield(lua, -1, "format");
    lua_insert(lua, 1);
    lua_pop(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return print(lua);
}

void bind_log(lua_State* lua)
{
    lua::push_function(lua, print);
    lua_setglobal(lua, "print");
    lua::push_function(lua, logf);
    lua_setglobal(lua, "logf");
}

void bind_host_hooks(lua_State* lua)
{
    lua::Table(lua)
        .function(LUA_NAMED(AppMessages, OnQuit))
        .function(LUA_NAMED(AppMessages, OnUpdateBegin))
        .function(LUA_NAMED(AppMessages, OnUpdateProgress))
        .function(LUA_NAMED(AppMessages, OnUpdateEnd))
        .function(LUA_NAMED(AppMessages, OnEnterBackground))
        .function(LUA_NAMED(AppMessages, OnEnterForeground))
        .function(LUA_NAMED(AppMessages, OnRemoteDebugger))
        .function(LUA_NAMED(AppMessages, before_require))
        .function(LUA_NAMED(AppMessages, after_require))
        .function(LUA_NAMED(AppMessages, reload_module))
        .function(LUA_NAMED(AppMessages, close_connect_message))
        .make_global("AppMessages");
}

} // namespace

void bind_game(lua_State* lua)
{
    bind_log(lua);
    bind_host_hooks(lua);
    bind_player_record(lua);
    bind_windows(lua);
    bind_battle(lua);
    bind_world(lua);
}

} // namespace bw
