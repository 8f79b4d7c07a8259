#include "battle/battle_windows.h"

#include "ui/window/game_ui_manager.h"

namespace bw {

TeachOverlay* TeachOverlay::showing(const std::string& key)
{
    return GameUIManager::is_showing(key) ? GameUIManager::find_window<TeachOverlay>(key) : nullptr;
}

} // namespace bw
