#include "app/console/bindings.h"

#include "app/console/lua_table.h"
#include "app/game_world.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

void bind_life_manager(lua_State* lua)
{
    lua::Table(lua)
        .function(LUA_NAMED(LifeManage, init))
        .function(LUA_NAMED(LifeManage, start))
        .function(LUA_NAMED(LifeManage, set_life_time))
        .function(LUA_NAMED(LifeManage, get_life_time))
        .function(LUA_NAMED(LifeManage, lifetimeUp))
        .make_global("LifeManage");
}

void bind_game_manager(lua_State* lua)
{
    lua::Table(lua)
        .function(LUA_NAMED(GameManager, init))
        .function(LUA_NAMED(GameManager, setflag))
        .function(LUA_NAMED(GameManager, getflage))
        .function(LUA_NAMED(GameManager, setOpenGameFirst))
        .function(LUA_NAMED(GameManager, getOpenGameFirst))
        .function(LUA_NAMED(GameManager, setOpened))
        .function(LUA_NAMED(GameManager, getOpened))
        .function(LUA_NAMED(GameManager, setBgSongState))
        .function(LUA_NAMED(GameManager, getBgSongState))
        .function(LUA_NAMED(GameManager, setEffSongState))
        .function(LUA_NAMED(GameManager, getEffSongState))
        .function(LUA_NAMED(GameManager, setUInum))
        .function(LUA_NAMED(GameManager, getUInum))
        .make_global("GameManager");
}

} // namespace

void bind_windows(lua_State* lua)
{
    lua::Table(lua)
        .function("create_window", [](const std::string& key) { return GameUIManager::create_window(key) != nullptr; })
        .function(LUA_NAMED(GameUIManager, show_window))
        .function(LUA_NAMED(GameUIManager, setshow_window))
        .function("hide_window", [](const std::string& key) { GameUIManager::hide_window(key); })
        .function(LUA_NAMED(GameUIManager, destroy_window))
        .function(LUA_NAMED(GameUIManager, get_win_status))
        .function(LUA_NAMED(GameUIManager, is_showing))
        .function(LUA_NAMED(GameUIManager, showing_windows))
        .make_global("GameUIManager");
}

void bind_world(lua_State* lua)
{
    bind_life_manager(lua);
    bind_game_manager(lua);
    lua::Table(lua)
        .alias("battle_manager", "BattleManager")
        .alias("life_manager", "LifeManage")
        .alias("game_manager", "GameManager")
        .function(LUA_NAMED(GameWorld, game_time))
        .function(LUA_NAMED(GameWorld, destroy_entity))
        .function(LUA_NAMED(GameWorld, destroy_allentity))
        .function(LUA_NAMED(GameWorld, destroy_armature))
        .make_global("GameWorld");
}

} // namespace bw
