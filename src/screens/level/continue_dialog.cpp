/*
 * Offers a booster and a second chance in a lost level. setshow turns the mode number into
 * leave_type, which picks both the tool shown and the booster paid out, so it must run before the
 * player can press the buy button. A purchase ends in pay_over, which records the booster, revives
 * the battle and closes the dialog. Giving up closes it and leads to the lost window instead.
 */
#include "screens/level/continue_dialog.h"

#include "battle/scenes/battle_scene.h"
#include "payment/pay_code.h"
#include "player/util_data.h"
#include "screens/numbered_widgets.h"

namespace bw {
namespace {

constexpr int title_text = 164;
constexpr int question_text = 47;
constexpr int booster_text = 116;
constexpr int play_on_text = 141;
constexpr int give_up_text = 33;
constexpr Size give_up_size{390, 72};

constexpr double light_turn_seconds = 0.5;
constexpr float light_turn_degrees = 40;

// Shots levels give a bomb, timed ones an iron ball, and the remaining mode a dyer.
BallType booster_for(GameMode mode)
{
    if (mode == GameMode::shots)
        return BallType::bomb;
    return mode == GameMode::time ? BallType::iron : BallType::dyer;
}

// The number comes through the general window call, so any code other than shots or time falls
// back to sinking.
GameMode mode_of(int code)
{
    const auto mode = static_cast<GameMode>(code);
    return mode == GameMode::shots || mode == GameMode::time ? mode : GameMode::sinking;
}

} // namespace

yq_Leave::yq_Leave() : SlidingDialog("CUI/yq_Leave.json", "Panel_9539", {.back_key = false})
{
    add_label("title", title_text);
    add_label("npc_lable", question_text);
    add_label("tool_label", booster_text);
    add_button("get_Item", [this] { getFunc(); });
    add_label("get_Item/goldLabel", play_on_text);
    add_titled_button("leav_Item", give_up_text, [this] { leaveFunc(); }).setButtonSize(give_up_size);
    add_button("gold_Item", addGoldFunc);
    get("light_bg")->run(act::forever(act::rotate_by(light_turn_seconds, light_turn_degrees)));
}

void yq_Leave::show()
{
    SlidingDialog::show();
    // The dialog can be shown again after an earlier purchase, so the button is made ready each
    // time.
    paid_button_.rearm();
    get<Label>("Panel_gold/goldLabel")->set_number(UtilData::get_gold());
    layout().play("light_a");
}

void yq_Leave::setshow(int game_mode)
{
    SlidingDialog::setshow(game_mode);
    leave_type = mode_of(game_mode);
    // The tool panel is picked by the mode's number, not by the booster's.
    show_only_tool(*get("Panel_tool"), static_cast<int>(leave_type));
}

void yq_Leave::getFunc()
{
    // The booster is fixed when the button is pressed, so a later setshow cannot change what this
    // payment delivers.
    paid_button_.buy(pay_code::relive, [this, booster = booster_for(leave_type)] { pay_over(booster); });
}

void yq_Leave::pay_over(BallType booster)
{
    // The booster is recorded before the check below, so a payment that finishes after the dialog
    // has closed still delivers it.
    UtilData::add_tool_nums(booster, 1);
    // A player who has given up while the payment was under way keeps the booster; the level stays lost.
    if (!is_open())
        return;
    if (BattleScene* scene = BattleManager::battle())
        scene->relive();
    close();
}

void yq_Leave::leaveFunc()
{
    // The lost window is opened from the close callback, and the score is read at that point.
    close([] { GameUIManager::setshow_window("lost", BattleManager::score()); });
}

void yq_Leave::addGoldFunc()
{
    // The shop opens while this dialog stays open.
    GameUIManager::show_window("shop");
}

} // namespace bw
