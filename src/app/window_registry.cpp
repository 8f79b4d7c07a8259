#include "app/window_registry.h"

#include "battle/hud/fight_shop.h"
#include "battle/hud/fight_ui.h"
#include "battle/hud/teach.h"
#include "screens/level/continue_dialog.h"
#include "screens/level/endless_entry.h"
#include "screens/level/endless_notice.h"
#include "screens/level/endless_result.h"
#include "screens/level/lost_dialog.h"
#include "screens/level/new_title_dialog.h"
#include "screens/level/pause_dialog.h"
#include "screens/level/result_dialog.h"
#include "screens/level/start_dialog.h"
#include "screens/map/home.h"
#include "screens/map/message_box.h"
#include "screens/map/settings_dialog.h"
#include "screens/map/top_bar.h"
#include "screens/rewards/daily_award.h"
#include "screens/rewards/daily_tasks.h"
#include "screens/rewards/star_chest.h"
#include "screens/rewards/titles_list.h"
#include "screens/shop/booster_store.h"
#include "screens/shop/gold_shop_dialog.h"
#include "screens/shop/lives_shop.h"
#include "screens/shop/vip_dialog.h"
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
    windows["set"] = Dlgbase::create<yq_Set>;

    windows["fight"] = Dlgbase::create<DlgFightUI>;
    windows["fightshop"] = Dlgbase::create<DlgFightShop>;
    windows["teach_1"] = Dlgbase::create<DlgTeach_1>;
    windows["teach_2"] = Dlgbase::create<DlgTeach_2>;
    windows["teach_3"] = Dlgbase::create<DlgTeach_3>;
    windows["teach_4"] = Dlgbase::create<DlgTeach_4>;
    windows["teach_5"] = Dlgbase::create<DlgTeach_5>;
    windows["teach_6"] = Dlgbase::create<DlgTeach_6>;
    windows["teach_7"] = Dlgbase::create<DlgTeach_7>;
    windows["teach_8"] = Dlgbase::create<DlgTeach_8>;
    windows["teach_9"] = Dlgbase::create<DlgTeach_9>;

    windows["start"] = Dlgbase::create<yq_Start>;
    windows["pause"] = Dlgbase::create<yq_Pause>;
    windows["leave"] = Dlgbase::create<yq_Leave>;
    windows["lost"] = Dlgbase::create<yq_Lost>;
    windows["result"] = Dlgbase::create<yq_Result>;
    windows["newtitle"] = Dlgbase::create<yq_NewTitle>;
    windows["limittips"] = Dlgbase::create<LimitTips>;
    windows["enterunlimit"] = Dlgbase::create<EnterUnlimit>;
    windows["unlimit"] = Dlgbase::create<Unlimit>;

    windows["shop"] = Dlgbase::create<yq_Shop>;
    windows["buypower"] = Dlgbase::create<yq_buyPower>;
    windows["store"] = Dlgbase::create<yq_Store>;
    windows["vip"] = Dlgbase::create<yq_Vip>;

    windows["award"] = Dlgbase::create<yq_AwardsDaily>;
    windows["title"] = Dlgbase::create<yq_Title>;
    windows["awardbox"] = Dlgbase::create<yq_Awardbox>;
    windows["task"] = Dlgbase::create<yq_EveryTask>;

    return windows;
}

} // namespace bw
