/*
 * Files a creator function under each name, so registering builds no dialog. Assignment by key
 * overwrites the creator that already stands under the same name.
 */
#include "alt_screens/alt_windows.h"

#include "alt_screens/dialogs/awards_daily.h"
#include "alt_screens/dialogs/level_dialogs.h"
#include "alt_screens/map/dlghome.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

void register_alt_windows()
{
    GameUIManager::Registry& windows = GameUIManager::window_registry();
    windows["home"] = Dlgbase::create<Dlghome>;
    windows["lost"] = Dlgbase::create<DlgLostUI>;
    windows["win"] = Dlgbase::create<DlgWinUI>;
    windows["mainUI"] = Dlgbase::create<DlgmainUI>;
    windows["awardaily"] = Dlgbase::create<AwardsDaily>;
}

} // namespace bw
