#include "app/console/lua_table.h"

#include <memory>

namespace bw::lua {
namespace {

// Members of a table's metatable: the functions that read and write its fields, by name.
constexpr const char* getters = "getters";
constexpr const char* setters = "setters";

int call_native(lua_State* lua)
{
    try {
        return (*static_cast<Native*>(lua_touserdata(lua, lua_upvalueindex(1))))(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

// Left empty rather than destroyed, as a finaliser that runs later may still call it.
int release_native(lua_State* lua)
{
    *static_cast<Native*>(lua_touserdata(lua, 1)) = nullptr;
    return 0;
}

// With a table and a key on the stack, pushes that key's getter or setter, or nil.
bool push_accessor(lua_State* lua, const char* accessors)
{
    luaL_getmetafield(lua, 1, accessors);
    lua_pushvalue(lua, 2);
    return lua_gettable(lua, -2) != LUA_TNIL;
}

int read_field(lua_State* lua)
{
    if (push_accessor(lua, getters))
        lua_call(lua, 0, 1);
    return 1;
}

int write_field(lua_State* lua)
{
    constexpr int value = 3;
    if (push_accessor(lua, setters)) {
        lua_pushvalue(lua, value);
        lua_call(lua, 1, 0);
    } else if (push_accessor(lua, getters)) {
        luaL_error(lua, "%s cannot be set", lua_tostring(lua, 2));
    } else {
        lua_settop(lua, value);
        lua_rawset(lua, 1);
    }
    return 0;
}

void set_accessor(lua_State* lua, const char* accessors, const char* name, Native accessor)
{
    luaL_getmetafield(lua, -1, accessors);
    push_function(lua, std::move(accessor));
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

} // namespace

void push_function(lua_State* lua, Native function)
{
    std::construct_at(static_cast<Native*>(lua_newuserdatauv(lua, sizeof(Native), 0)), std::move(function));
    if (luaL_newmetatable(lua, "native function")) {
        lua_pushcfunction(lua, release_native);
        lua_setfield(lua, -2, "__gc");
    }
    lua_setmetatable(lua, -2);
    lua_pushcclosure(lua, call_native, 1);
}

Table::Table(lua_State* lua) : lua_(lua)
{
    constexpr luaL_Reg metamethods[] = {{"__index", read_field}, {"__newindex", write_field}, {}};
    lua_newtable(lua);
    lua_newtable(lua);
    luaL_setfuncs(lua, metamethods, 0);
    for (const char* accessors : {getters, setters}) {
        lua_newtable(lua);
        lua_setfield(lua, -2, accessors);
    }
    lua_setmetatable(lua, -2);
}

Table& Table::add_function(const char* name, Native function)
{
    push_function(lua_, [self = lua_topointer(lua_, -1), function = std::move(function)](lua_State* lua) {
        if (lua_topointer(lua, 1) == self)
            lua_remove(lua, 1);
        return function(lua);
    });
    lua_setfield(lua_, -2, name);
    return *this;
}

Table& Table::add_field(const char* name, Native get, Native set)
{
    set_accessor(lua_, getters, name, std::move(get));
    if (set)
        set_accessor(lua_, setters, name, std::move(set));
    return *this;
}

Table& Table::alias(const char* name, const char* global)
{
    lua_getglobal(lua_, global);
    lua_setfield(lua_, -2, name);
    return *this;
}

} // namespace bw::lua
