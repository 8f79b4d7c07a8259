/*
 * Shows the stored best score and the rules, then starts an endless run in exchange for a life.
 * Pressing begin spends the life first, then closes the dialog and hides the home window, with the
 * battle's entry as the callback. The close button leaves without spending anything.
 */
#include "screens/level/endless_entry.h"

#include "battle/scenes/unlimit_battle.h"
#include "player/util_data.h"
#include "screens/level/level_flow.h"
#include "screens/lives.h"

namespace bw {
namespace {

constexpr int best_text = 221;
constexpr int line_rule_text = 223;
constexpr int difficulty_rule_text = 224;
constexpr int gold_rule_text = 225;

} // namespace

EnterUnlimit::EnterUnlimit() : SlidingDialog("CUI/EnterUnlimit.json", "run_view", {.back_key = false})
{
    add_label("Level_lab", level_text::endless_mode);
    add_label("HighestScoreIntr_lab", best_text);
    add_label("instr1_lab", line_rule_text);
    add_label("instr2_lab", difficulty_rule_text);
    add_label("instr3_lab", gold_rule_text);
    add_label("begin_lab", level_text::start);
    add_button("begin_btn", [this] { beginFun(); });
    add_button("close_Item", [this] { exitFun(); });
}

void EnterUnlimit::show()
{
    SlidingDialog::show();
    // Refreshed at each showing, as the dialog may be shown again after a better run.
    get<Label>("HighestScore_lab")->set_number(UtilData::getHighsetScore());
}

void EnterUnlimit::beginFun()
{
    // A failed spend returns before anything closes, so the player can try again from here.
    if (!spend_life_or_offer_more())
        return;
    close();
    GameUIManager::hide_window("home", unlimitBattle::enter);
}

} // namespace bw
