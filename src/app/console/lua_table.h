// Puts C++ functions and variables into Lua tables, converting their values on the way.
#pragma once

#include <lua.hpp>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The arguments that bind a static member under its own name.
#define LUA_NAMED(Type, member) #member, &Type::member

namespace bw::lua {

// How a kind of value goes to Lua (`push`) and comes from it (`get`). A value of the wrong kind is a Lua error.
template <class Value>
struct Convert;

template <class Value>
void push(lua_State* lua, const Value& value)
{
    Convert<Value>::push(lua, value);
}

template <>
struct Convert<bool> {
    static void push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
    static bool get(lua_State* lua, int index) { return lua_toboolean(lua, index); }
};

template <std::integral Whole>
struct Convert<Whole> {
    static void push(lua_State* lua, Whole value) { lua_pushinteger(lua, value); }
    static Whole get(lua_State* lua, int index)
    {
        const lua_Integer value = luaL_checkinteger(lua, index);
        luaL_argcheck(lua, std::in_range<Whole>(value), index, "out of range");
        return static_cast<Whole>(value);
    }
};

template <std::floating_point Real>
struct Convert<Real> {
    static void push(lua_State* lua, Real value) { lua_pushnumber(lua, value); }
    static Real get(lua_State* lua, int index) { return static_cast<Real>(luaL_checknumber(lua, index)); }
};

template <class Code>
requires std::is_enum_v<Code>
struct Convert<Code> {
    using Number = std::underlying_type_t<Code>;
    static void push(lua_State* lua, Code value) { Convert<Number>::push(lua, static_cast<Number>(value)); }
    static Code get(lua_State* lua, int index) { return static_cast<Code>(Convert<Number>::get(lua, index)); }
};

template <class Text>
requires std::same_as<Text, std::string> || std::same_as<Text, std::string_view>
struct Convert<Text> {
    static void push(lua_State* lua, std::string_view value) { lua_pushlstring(lua, value.data(), value.size()); }
    static Text get(lua_State* lua, int index)
    {
        std::size_t size = 0;
        const char* text = luaL_checklstring(lua, index, &size);
        return {text, size};
    }
};

template <class Value>
struct Convert<std::optional<Value>> {
    static void push(lua_State* lua, const std::optional<Value>& value)
    {
        value ? Convert<Value>::push(lua, *value) : lua_pushnil(lua);
    }
    static std::optional<Value> get(lua_State* lua, int index)
    {
        return lua_isnoneornil(lua, index) ? std::nullopt : std::optional(Convert<Value>::get(lua, index));
    }
};

template <class Value>
struct Convert<std::vector<Value>> {
    static void push(lua_State* lua, const std::vector<Value>& values)
    {
        lua_newtable(lua);
        for (lua_Integer index = 0; const Value& value : values) {
            Convert<Value>::push(lua, value);
            lua_rawseti(lua, -2, ++index);
        }
    }
};

// Takes its arguments from the stack and gives the number of its results.
using Native = std::function<int(lua_State*)>;

// What it throws becomes a Lua error.
void push_function(lua_State* lua, Native function);

template <class Result, class... Args, std::size_t... index>
Result call([[maybe_unused]] lua_State* lua, const std::function<Result(Args...)>& function,
            std::index_sequence<index...>)
{
    return function(Convert<std::decay_t<Args>>::get(lua, index + 1)...);
}

template <class Result, class... Args>
Native native(std::function<Result(Args...)> function)
{
    return [function = std::move(function)](lua_State* lua) {
        if constexpr (std::is_void_v<Result>)
            call(lua, function, std::index_sequence_for<Args...>());
        else
            push(lua, call(lua, function, std::index_sequence_for<Args...>()));
        return std::is_void_v<Result> ? 0 : 1;
    };
}

// A new table, which stays on top of the stack when this is gone.
class Table {
public:
    explicit Table(lua_State* lua);

    // It may be called with a dot or with a colon.
    template <class Function>
    Table& function(const char* name, Function function)
    {
        return add_function(name, native(std::function(std::move(function))));
    }

    // A field whose every read calls `get`. Without `set` a write is an error.
    template <class Get, class... Set>
    Table& field(const char* name, Get get, Set... set)
    {
        return add_field(name, native(std::function(std::move(get))), native(std::function(std::move(set)))...);
    }

    // A field that is the variable to which `reach` gives a reference.
    template <class Reach>
    Table& variable(const char* name, Reach reach)
    {
        return field(name, reach, [reach](std::decay_t<decltype(reach())> value) { reach() = std::move(value); });
    }

    // A field that holds another global.
    Table& alias(const char* name, const char* global);

    void make_global(const char* name) { lua_setglobal(lua_, name); }

private:
    Table& add_function(const char* name, Native function);
    Table& add_field(const char* name, Native get, Native set = nullptr);

    lua_State* lua_;
};

} // namespace bw::lua
