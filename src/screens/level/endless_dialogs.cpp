/*
 * Leads the player into an endless run and settles it afterwards. LimitTips checks for a life and
 * opens EnterUnlimit, which spends the life, hides the home window and enters the battle. When a
 * run ends, Unlimit takes the score, updates the stored best and pays the gold. The dialogs share
 * no state of their own; the best score and the gold pass through UtilData.
 */
#include "screens/level/endless_dialogs.h"

#include "battle/scenes/unlimit_battle.h"
#include "player/util_data.h"
#include "screens/level/level_flow.h"
#include "screens/lives.h"

namespace bw {
namespace {

constexpr int notice_title_text = 231;
constexpr int notice_text = 232;
constexpr int notice_hint_text = 165;
constexpr int notice_button_text = 234;

constexpr int entry_best_text = 221;
constexpr int endless_rule_text = 223;
constexpr int difficulty_rule_text = 224;
constexpr int gold_rule_text = 225;

constexpr int result_best_text = 227;
constexpr int result_reward_text = 87;

// The labels are scaled by language, and the two English texts each need a different size.
constexpr float chinese_scale = 0.8f;
constexpr float english_best_scale = 0.7f;
constexpr float english_reward_scale = 0.55f;

} // namespace

LimitTips::LimitTips() : SlidingDialog("CUI/LimitTips.json", "run_view", {.back_key = false})
{
    add_label("tipsLabel_lab", notice_title_text);
    add_label("infoLable1_lab", notice_text);
    add_text("Label_16", notice_hint_text);
    add_label("begin_lab", notice_button_text);
    add_button("getItem", [this] { beginFun(); });
    add_button("close_Item", [this] { exitFun(); });
}

void LimitTips::beginFun()
{
    // This checks for a life without spending it. The life is spent in EnterUnlimit::beginFun, so
    // a player who turns back there loses nothing.
    if (!has_life_or_offer_more())
        return;
    close();
    GameUIManager::show_window("enterunlimit");
}

EnterUnlimit::EnterUnlimit() : SlidingDialog("CUI/EnterUnlimit.json", "run_view", {.back_key = false})
{
    add_label("Level_lab", level_text::endless_mode);
    add_label("HighestScoreIntr_lab", entry_best_text);
    add_label("instr1_lab", endless_rule_text);
    add_label("instr2_lab", difficulty_rule_text);
    add_label("instr3_lab", gold_rule_text);
    add_label("begin_lab", level_text::start);
    add_button("begin_btn", [this] { beginFun(); });
    add_button("close_Item", [this] { exitFun(); });
}

void EnterUnlimit::show()
{
    SlidingDialog::show();
    // Read at each showing, because a run in between may have raised the best score.
    get<Label>("HighestScore_lab")->set_number(UtilData::getHighsetScore());
}

void EnterUnlimit::beginFun()
{
    // Without a life to spend the dialog stays open and no run starts.
    if (!spend_life_or_offer_more())
        return;
    close();
    // The battle is entered through the callback given to the home window's hiding.
    GameUIManager::hide_window("home", unlimitBattle::enter);
}

// The two labels are kept as references, so they are created in the initialiser list, after the
// base class has loaded the layout that holds them.
Unlimit::Unlimit()
    : Dlgbase("CUI/Unlimit.json"), highscore(add_label("HighestScoreIntr_lab", result_best_text)),
      reward(add_label("Rewared_lab", result_reward_text))
{
    add_label("Level_lab", level_text::endless_mode);
    add_button("Share_btn", shareFun);
    add_label("Share_lab", level_text::share);
    add_label("ShareIntr_lab", level_text::share_hint);
    add_button("Exit_btn", [this] { exitFun(); });
    add_label("Exit_btn/word", level_text::map);
}

void Unlimit::show()
{
    Dlgbase::show();
    // The scales are set at each showing and not in the constructor, so a change of language in
    // between takes effect.
    setlanguage();
}

void Unlimit::setlanguage()
{
    const bool chinese = current_language() == Language::chinese;
    highscore.setScale(chinese ? chinese_scale : english_best_scale);
    reward.setScale(chinese ? chinese_scale : english_reward_scale);
}

// Every call pays gold, so it must be called once for each finished run and not to refresh the
// window.
void Unlimit::setshow(int score)
{
    Dlgbase::setshow(score);
    get<Label>("Score_lab")->set_number(score);

    // Compared before saving, because afterwards the stored best would equal the score. A tie
    // counts as a new best, and so does a score of 0 while the stored best is 0.
    const bool new_best = UtilData::getHighsetScore() <= score;
    if (new_best)
        UtilData::saveHighsetScore(score);
    // Each language has its own badge picture. At most one of them is visible, and neither is
    // without a new best.
    const bool chinese = current_language() == Language::chinese;
    get("HistoricalHighestIcon_img")->set_visible(new_best && chinese);
    get("HistoricalHighestIcon_img2")->set_visible(new_best && !chinese);
    // Read after the save above, so a new best shows up here straight away.
    get<Label>("HighestScore_lab")->set_number(UtilData::getHighsetScore());

    get<Label>("Gold_lab")->set_number(endless_gold(score));
    // The same function gives the amount shown and the amount paid, which keeps the two equal.
    UtilData::add_gold(endless_gold(score));
}

void Unlimit::exitFun()
{
    leave_for_map(*this);
}

} // namespace bw
