/*
 * Presents a lost story level with its score and number, and offers a retry or the map. Both ways
 * out are handed to the shared level flow, which handles the life, the battle and the closing.
 */
#include "screens/level/lost_dialog.h"

#include "battle/battle_manager.h"
#include "screens/common_texts.h"
#include "screens/level/level_flow.h"
#include "shell/audio_manager.h"

namespace bw {
namespace {

constexpr int comfort_text = 77;

} // namespace

yq_Lost::yq_Lost() : SlidingDialog("CUI/yq_Lost.json", "Panel_10287", {.back_key = false})
{
    add_text("info_lable", level_text::stage);
    add_label("npcLabel", comfort_text);
    add_label("tipsLable", common_text::reward);
    add_button("tryItem", [this] { tryFunc(); });
    add_label("tryItem/word", level_text::retry);
    add_close_button("closeItem");
    add_label("closeItem/word", level_text::map);
}

void yq_Lost::show()
{
    SlidingDialog::show();
    // The music is paused before the losing sound plays, so the two do not overlap.
    AudioManager::pauseBackgroundMusic();
    AudioManager::playEffect("sounds/lost.mp3");
}

void yq_Lost::setshow(int score)
{
    SlidingDialog::setshow(score);
    get<Label>("score_lable")->set_number(score);
    // The window call carries only the score, so the level's number comes from the battle manager.
    show_stage_number(*this, std::to_string(BattleManager::battleId()));
}

void yq_Lost::tryFunc()
{
    // If no life can be spent, this dialog remains open with both choices.
    retry_level(*this);
}

void yq_Lost::closeFunc()
{
    leave_for_map(*this);
}

} // namespace bw
