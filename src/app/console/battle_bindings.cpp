#include "app/console/bindings.h"

#include "app/console/lua_table.h"
#include "battle/battle_manager.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/fault.h"

namespace bw {
namespace {

// Looked up at each call, since a script can keep the table for longer than the battle lasts.
BattleScene& running()
{
    engine::require(BattleManager::battle() != nullptr, "no battle is running");
    return *BattleManager::battle();
}

} // namespace

template <>
struct lua::Convert<BattleScene*> {
    static void push(lua_State* lua, const BattleScene* scene)
    {
        if (!scene)
            return lua_pushnil(lua);
        Table(lua)
            .function("pause", [](bool paused) { running().pause(paused); })
            .function("relive", [] { running().relive(); })
            .function("restar", [] { running().restar(); })
            .function("game_over", [] { running().game_over(); })
            .function("closeTeach", [] { running().closeTeach(); })
            .function("insert_item", [](BallType booster) { running().insert_item(booster); })
            .function("go_change", [] { running().go_change(); })
            .function("showWave", [] { running().showWave(); })
            .function("fall_over", [] { running().fall_over(); });
    }
};

void bind_battle(lua_State* lua)
{
    lua::Table(lua)
        .variable(LUA_NAMED(BattleManager, battleId))
        .variable(LUA_NAMED(BattleManager, score))
        .variable(LUA_NAMED(BattleManager, isWin))
        .variable(LUA_NAMED(BattleManager, hitKeyNum))
        .variable(LUA_NAMED(BattleManager, shootnum))
        .variable(LUA_NAMED(BattleManager, beginTime))
        .variable(LUA_NAMED(BattleManager, isbegin))
        .variable(LUA_NAMED(BattleManager, isUnlimit))
        .field(LUA_NAMED(BattleManager, ranballist))
        .field(LUA_NAMED(BattleManager, inBattleGold))
        .field(LUA_NAMED(BattleManager, topheight))
        .field(LUA_NAMED(BattleManager, battle))
        .function(LUA_NAMED(BattleManager, addinBattleGold))
        .function(LUA_NAMED(BattleManager, get_bottomLine))
        .function(LUA_NAMED(BattleManager, set_freezeAllBall))
        .function(LUA_NAMED(BattleManager, set_willfall))
        .make_global("BattleManager");
}

} // namespace bw
