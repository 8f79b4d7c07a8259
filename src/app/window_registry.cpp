#include "app/window_registry.h"

namespace bw {

GameUIManager::Registry game_windows()
{
    GameUIManager::Registry windows;
    // One row a window: windows["pause"] = Dlgbase::create<yq_Pause>;
    return windows;
}

} // namespace bw
