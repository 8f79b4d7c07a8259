#include "app/console/bindings.h"

#include "app/console/app_messages.h"
#include "app/console/client_web_socket.h"
#include "app/console/lua_table.h"
#include "app/game_world.h"

// A static function under its own name.
#define NAMED(Type, name) #name, &Type::name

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
        .function(NAMED(AppMessages, OnQuit))
        .function(NAMED(AppMessages, OnUpdateBegin))
        .function(NAMED(AppMessages, OnUpdateProgress))
        .function(NAMED(AppMessages, OnUpdateEnd))
        .function(NAMED(AppMessages, OnEnterBackground))
        .function(NAMED(AppMessages, OnEnterForeground))
        .function(NAMED(AppMessages, OnRemoteDebugger))
        .function(NAMED(AppMessages, before_require))
        .function(NAMED(AppMessages, after_require))
        .function(NAMED(AppMessages, reload_module))
        .function(NAMED(AppMessages, close_connect_message))
        .make_global("AppMessages");
}

void bind_world(lua_State* lua)
{
    lua::Table(lua).function(NAMED(GameWorld, game_time)).make_global("GameWorld");
}

} // namespace

void bind_game(lua_State* lua)
{
    bind_log(lua);
    bind_host_hooks(lua);
    bind_world(lua);
}

} // namespace bw
