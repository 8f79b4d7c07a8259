#include "app/window_registry.h"

#include "screens/level/continue_dialog.h"
#include "screens/level/endless_dialogs.h"
#include "screens/level/lost_dialog.h"
#include "screens/level/new_title_dialog.h"
#include "screens/level/pause_dialog.h"
#include "screens/level/result_dialog.h"
#include "screens/level/start_dialog.h"
#include "screens/map/home.h"
#include "screens/map/message_box.h"
#include "screens/map/top_bar.h"
#include "screens/title/quit_dialog.h"
#include "screens/title/splash.h"
#include "screens/title/title_screen.h"

namespace bw {

GameUIManager::Registry game_windows()
{
    GameUIManager::Registry windows;

    windows["loading"] = Dlgbase::create<Loading>;
    windows["load"] = Dlgbase::create<yq_Loading>;
    windows["exit"] = Dlgbase::create<DlgIsExit>;

    windows["home"] = Dlgbase::create<yq_Home>;
    windows["user"] = Dlgbase::create<yq_UserInfo>;
    windows["msg"] = Dlgbase::create<yq_MessgeBox>;

    windows["start"] = Dlgbase::create<yq_Start>;
    windows["pause"] = Dlgbase::create<yq_Pause>;
    windows["leave"] = Dlgbase::create<yq_Leave>;
    windows["lost"] = Dlgbase::create<yq_Lost>;
    windows["result"] = Dlgbase::create<yq_Result>;
    windows["newtitle"] = Dlgbase::create<yq_NewTitle>;
    windows["limittips"] = Dlgbase::create<LimitTips>;
    windows["enterunlimit"] = Dlgbase::create<EnterUnlimit>;
    windows["unlimit"] = Dlgbase::create<Unlimit>;

    return windows;
}

} // namespace bw
