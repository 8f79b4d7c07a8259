// What the HUD's buttons do, also while a tutorial points at them.
#include "battle/hud/fight_ui.h"
#include "battle/scenes/battle_scene.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

Lesson lesson_of(BallType booster)
{
    if (booster == BallType::bomb)
        return lesson::bomb;
    return booster == BallType::dyer ? lesson::dyer : lesson::iron;
}

} // namespace

void DlgFightUI::pauseFun()
{
    if (!isbegin)
        return;
    halt_play();
    GameUIManager::show_window("pause");
}

void DlgFightUI::changeFun()
{
    after_overlay(lesson::more_shots, [] {
        if (BattleScene* scene = BattleManager::battle())
            scene->go_change();
    });
}

void DlgFightUI::addtimeFun()
{
    buy_extra(ShopItem::more_seconds, lesson::more_seconds);
}

void DlgFightUI::addballFun()
{
    buy_extra(ShopItem::more_shots, lesson::more_shots);
}

void DlgFightUI::BuyWave()
{
    buy_extra(ShopItem::wave, lesson::wave);
}

void DlgFightUI::ItemUse(BallType booster)
{
    if (!accept_tap())
        return;
    const Lesson taught_by = lesson_of(booster);
    // A tutorial lends its booster whatever the stock.
    if (!taught_by.showing() && UtilData::get_tool_nums(booster) == 0) {
        open_shop(static_cast<ShopItem>(booster));
        return;
    }
    after_overlay(taught_by, [booster] {
        if (BattleScene* scene = BattleManager::battle())
            scene->insert_item(booster);
    });
}

bool DlgFightUI::accept_tap() const
{
    if (isbegin)
        AudioManager::playEffect(tap_sound);
    return isbegin;
}

void DlgFightUI::buy_extra(ShopItem extra, Lesson taught_by)
{
    if (accept_tap())
        after_overlay(taught_by, [this, extra] { open_shop(extra); });
}

// An overlay that is still opening stays, and the action is dropped.
void DlgFightUI::after_overlay(Lesson taught_by, Callback action)
{
    if (taught_by.showing())
        GameUIManager::hide_window(taught_by.key, level_lifetime_.guard(std::move(action)));
    else
        action();
}

void DlgFightUI::halt_play()
{
    stop();
    if (BattleScene* scene = BattleManager::battle())
        scene->pause(true);
}

void DlgFightUI::open_shop(ShopItem item)
{
    // The player may have paused while an overlay closed; the shop's close would resume play under that dialog.
    if (timer.isIdle())
        return;
    halt_play();
    GameUIManager::setshow_window("fightshop", static_cast<int>(item));
}

} // namespace bw
