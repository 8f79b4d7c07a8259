/*
 * Settles a finished endless run and shows the outcome. setshow does the lasting work: it compares
 * the score with the stored best, saves it if it is at least as high, and adds the gold. show then
 * only adjusts label sizes to the language, so showing the window again pays nothing. Leaving goes
 * through leave_for_map.
 */
#include "screens/level/endless_result.h"

#include "player/util_data.h"
#include "screens/common_texts.h"
#include "screens/level/level_flow.h"

namespace bw {
namespace {

constexpr int best_text = 227;

constexpr float chinese_scale = 0.8f;
constexpr float english_best_scale = 0.7f;
constexpr float english_reward_scale = 0.55f;

} // namespace

// Member references have to be bound here, and the base class comes first because the labels are
// looked up in its layout.
Unlimit::Unlimit()
    : Dlgbase("CUI/Unlimit.json"), highscore(add_label("HighestScoreIntr_lab", best_text)),
      reward(add_label("Rewared_lab", common_text::your_reward))
{
    add_label("Level_lab", level_text::endless_mode);
    add_button("Share_btn", shareFun);
    add_label("Share_lab", common_text::share);
    add_label("ShareIntr_lab", common_text::share_hint);
    add_button("Exit_btn", [this] { exitFun(); });
    add_label("Exit_btn/word", level_text::map);
}

void Unlimit::show()
{
    Dlgbase::show();
    setlanguage();
}

void Unlimit::setlanguage()
{
    const bool chinese = current_language() == Language::chinese;
    // Language is checked at each showing, so the scales follow a change made since the dialog was
    // built.
    highscore.setScale(chinese ? chinese_scale : english_best_scale);
    reward.setScale(chinese ? chinese_scale : english_reward_scale);
}

void Unlimit::setshow(int score)
{
    Dlgbase::setshow(score);
    get<Label>("Score_lab")->set_number(score);

    // Must come before the save, which would make the comparison true for any new best. Equalling
    // the old best also counts.
    const bool new_best = UtilData::getHighsetScore() <= score;
    if (new_best)
        UtilData::saveHighsetScore(score);
    const bool chinese = current_language() == Language::chinese;
    get("HistoricalHighestIcon_img")->set_visible(new_best && chinese);
    get("HistoricalHighestIcon_img2")->set_visible(new_best && !chinese);
    // Shows the best after this run: with 50000 stored, a score of 60000 shows 60000 and one of
    // 40000 shows 50000.
    get<Label>("HighestScore_lab")->set_number(UtilData::getHighsetScore());

    // Whole steps of 10000 points pay one gold each: 25000 points give 2, 9999 give none, and a
    // negative score gives 0.
    get<Label>("Gold_lab")->set_number(endless_gold(score));
    UtilData::add_gold(endless_gold(score));
}

void Unlimit::exitFun()
{
    leave_for_map(*this);
}

} // namespace bw
