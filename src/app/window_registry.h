// Which dialog stands behind each window key.
#pragma once

#include "ui/window/game_ui_manager.h"

namespace bw {

GameUIManager::Registry game_windows();

} // namespace bw
