#include "screens/level/level_flow.h"

#include "battle/scenes/battle_scene.h"
#include "screens/lives.h"
#include "screens/map/chapters.h"
#include "screens/map/home_screen.h"
#include "ui/transition/curtain.h"

namespace bw {

void retry_level(Dlgbase& dialog)
{
    if (!spend_life_or_offer_more())
        return;
    dialog.close(restart_level);
}

void restart_level()
{
    if (BattleScene* scene = BattleManager::battle())
        scene->restar();
}

void end_level()
{
    if (BattleScene* scene = BattleManager::battle())
        scene->game_over();
}

void chapter_after_level(int level)
{
    HomeScreen& home = HomeScreen::open();
    if (stands_at_shut_gate(level)) {
        home.level_func(UtilData::get_level(level - 1));
        home.uptoTop();
    } else {
        home.level_func(UtilData::get_level(level));
    }
}

void leave_for_map(Dlgbase& dialog, void (*open_map)(int level))
{
    end_level();
    Curtain::show([open_map] { open_map(BattleManager::battleId()); });
    dialog.close();
}

} // namespace bw
