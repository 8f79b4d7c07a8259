#include "screens/map/top_bar.h"

#include "player/util_data.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr double refresh_seconds = 1;

bool lives_are_full()
{
    return UtilData::get_life() >= UtilData::get_life_limit();
}

} // namespace

yq_UserInfo::yq_UserInfo()
    : Dlgbase("CUI/yq_UserInfo.json"), life_lable(get<Label>("power_lable")), gold_lable(get<Label>("gold_lable"))
{
    add_button("power_Item", showPower);
    add_button("gold_Item", [] { GameUIManager::show_window("shop"); });
    // The first reading comes at once, so that the bar never shows the layout's empty counters.
    Update();
    timer_.start(refresh_seconds, [this](double) { Update(); });
}

void yq_UserInfo::show()
{
    Dlgbase::show();
    // Its tick may be most of a second old.
    Update();
    // The map locks the bar when it leaves.
    view->set_touch_locked(false);
    print("yq_UserInfo:show");
}

void yq_UserInfo::Update()
{
    life_lable->set_text(lives_are_full() ? "MAX" : std::to_string(UtilData::get_life()));
    gold_lable->set_number(UtilData::get_gold());
}

void yq_UserInfo::showPower()
{
    if (!lives_are_full())
        GameUIManager::show_window("buypower");
}

} // namespace bw
