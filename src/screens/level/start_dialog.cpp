/*
 * Shows a level's goal and best stars, then trades a life for the battle. setshow() stores the
 * level in currlevel, from which show() fills the dialog and contineFunc() starts the battle. Both
 * ways out finish in a callback of close(), where they look at whether the map is showing.
 */
#include "screens/level/start_dialog.h"

#include "battle/scenes/battle.h"
#include "player/util_data.h"
#include "screens/level/level_flow.h"
#include "screens/lives.h"
#include "screens/map/home_screen.h"
#include "screens/numbered_widgets.h"

namespace bw {
namespace {

// After a won level this dialog opens while the curtain is closed, and would be hidden behind it
// with a lower order.
constexpr int above_curtain = 60;
constexpr Size start_button_size{324, 83};

constexpr int shots_goal_text = 133;
constexpr int time_goal_text = 134;
constexpr int pudding_goal_text = 135;
constexpr int boss_goal_text = 80;

} // namespace

yq_Start::yq_Start()
    : SlidingDialog("CUI/yq_Start.json", "Panel_10286", {.z_order = above_curtain}),
      npcLabel1(add_label("npcLabel1", shots_goal_text))
{
    add_text("info_lable", level_text::stage);
    add_titled_button("contineItem", level_text::start, [this] { contineFunc(); }).setButtonSize(start_button_size);
    add_close_button("closeItem");
}

void yq_Start::show()
{
    SlidingDialog::show();
    show_stage_number(*this, std::to_string(currlevel));
    show_goal();
    show_stars(*get("Panel_star"), UtilData::get_tower_stars(currlevel));
}

void yq_Start::setshow(int level)
{
    // show() reads currlevel, so it has to be set before the dialog appears; until then it is 0.
    currlevel = level;
    SlidingDialog::setshow(level);
}

void yq_Start::show_goal()
{
    const BattleConfig* level = UtilData::get_battleData(currlevel);
    // Without a configuration there is no mode or amount to show, so the plain pudding goal stands
    // in.
    if (!level)
        npcLabel1.show_text(pudding_goal_text);
    else if (level->gamemode == GameMode::shots)
        npcLabel1.show_text(shots_goal_text, {level->ballQty});
    else if (level->gamemode == GameMode::time)
        npcLabel1.show_text(time_goal_text, {level->time});
    else
        npcLabel1.show_text(level->winType == WinType::boss ? boss_goal_text : pudding_goal_text);
}

void yq_Start::contineFunc()
{
    // A level whose file is missing or damaged would cost a life and leave the curtain closed for good.
    if (!UtilData::get_battleData(currlevel)) {
        closeFunc();
        return;
    }
    if (!spend_life_or_offer_more())
        return;
    // The level is captured by value, so the callback does not depend on the dialog's state. It
    // becomes the shared battle id before battle::enter() runs.
    close([level = currlevel] {
        BattleManager::battleId() = level;
        if (GameUIManager::is_showing("home"))
            GameUIManager::hide_window("home");
        battle::enter();
    });
}

void yq_Start::closeFunc()
{
    // With the map showing, only the back key has to be handed back to it. Otherwise, as after a
    // won level, the map is opened at the chapter of the shared battle id.
    close([] {
        if (GameUIManager::is_showing("home"))
            HomeScreen::return_back_key();
        else
            HomeScreen::open().level_func(UtilData::get_level(BattleManager::battleId()));
    });
}

} // namespace bw
