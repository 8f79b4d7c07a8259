/*
 * Reaches the battle's windows by key or through BattleManager, and does nothing, or returns null,
 * when the window or the level is absent.
 */
#include "battle/battle_windows.h"

#include "battle/scenes/battle_scene.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

TeachOverlay* TeachOverlay::showing(const std::string& key)
{
    // A key that is not showing gives null without the window being looked up.
    return GameUIManager::is_showing(key) ? GameUIManager::find_window<TeachOverlay>(key) : nullptr;
}

void start_hud()
{
    if (FightUI* hud = BattleManager::fightUI())
        hud->gostar();
}

void resume_level()
{
    if (BattleScene* scene = BattleManager::battle()) {
        scene->pause(false);
        start_hud();
    }
}

void close_level_dialogs()
{
    for (const char* key : {"fightshop", "pause", "leave", "result"}) {
        if (GameUIManager::is_showing(key))
            GameUIManager::hide_window(key);
    }
}

} // namespace bw
