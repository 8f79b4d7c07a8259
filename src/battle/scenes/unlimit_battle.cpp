/*
 * Keeps an endless run supplied with chunks, picked by a difficulty that a timer raises. The
 * layer's callback marks the chunk won and, once the turn has played out, play is paused, a new
 * layer takes over the remaining bubbles, and play resumes. A loss or game_over() stops the timer.
 */
#include "battle/scenes/unlimit_battle.h"

#include "battle/battle_windows.h"
#include "battle/bubbles/ballgun.h"
#include "battle/field_assets.h"
#include "battle/layers/unlimit_fallayer.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "levels/catalogue.h"
#include "shell/audio_manager.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>
#include <utility>

namespace bw {
namespace {

constexpr double seconds_per_level = 60;

// Null when no chunk has that difficulty.
const UnbattleConfig* get_battleDataByLevel(int level)
{
    const auto chunks = chunks_of_step(level);
    return chunks.empty() ? nullptr : engine::rng().pick(chunks);
}

} // namespace

void unlimitBattle::enter()
{
    engine::run_state<unlimitBattle>().restar();
}

void unlimitBattle::init_battle()
{
    currlevel_ = 1;
    const UnbattleConfig* chunk = get_battleDataByLevel(currlevel_);
    // Tested before the timer starts and the field is built, so a missing first chunk leaves
    // neither behind.
    if (!chunk)
        return;
    // A rise takes effect when the next chunk is picked; the one that hangs already stays as it
    // is.
    levelupTimer_.start(seconds_per_level,
                        [this](double) { currlevel_ = std::min(currlevel_ + 1, last_endless_step); });
    BattleManager::isUnlimit() = true;
    BattleManager::ranballist() = {all_colours.begin(), all_colours.end()};
    build_field(chunk->shootlist);
    init_fallayer(make_layer(chunk->screenNum), chunk->ballControl);
}

std::unique_ptr<unlimitFallayer> unlimitBattle::make_layer(double screenNum)
{
    // The win is set on each call, even if checkCanChange() then declines. It stands until
    // reInit_fallayer() returns the state to playing.
    return std::make_unique<unlimitFallayer>(screenNum, [this](double bottom) {
        setWin(WinState::won);
        checkCanChange(bottom);
    });
}

void unlimitBattle::intro_ended()
{
    start_hud();
}

void unlimitBattle::pause(bool paused)
{
    BattleScene::pause(paused);
    if (!paused)
        start_hud();
}

void unlimitBattle::checkCanChange(double bottom)
{
    if (scorefntNum() <= 0 && gun().get_canshoot() && gun().ready())
        showWin(bottom);
}

void unlimitBattle::showWin(double bottom)
{
    pause(true);
    reInit_fallayer(bottom);
}

void unlimitBattle::reInit_fallayer(double bottom)
{
    const UnbattleConfig* chunk = get_battleDataByLevel(currlevel_);
    if (!chunk)
        return;
    const double old_height = BattleManager::topheight();
    // The extra screen is for the bubbles that are carried over.
    auto layer = make_layer(chunk->screenNum + 1);
    // The exchange empties the shared list, so the old bubbles pass to the new layer and
    // init_ball() begins with none of them in it. Their old height was read before the new layer
    // was made.
    layer->add_OldBall(std::exchange(BattleManager::gethitchlist(), {}), old_height);
    // Held until the function returns, so that what was replaced is still there while the new
    // layer is filled and positioned.
    const auto old_layer = replace_layer(std::move(layer));
    fallayer().init_ball(chunk->ballControl);

    gun().justSet_shootlist(chunk->shootlist);
    if (FightUI* hud = BattleManager::fightUI())
        hud->setCfg();
    BattleManager::hitKeyNum() = 0;
    // Set before Update(), so that a result reached there is not overwritten and the concluded()
    // test below can leave play paused.
    setWin(WinState::playing);

    // Puts the new layer's dearline() at the old lowest height: with `bottom` 700 and a dearline()
    // of 120, the layer goes to 580.
    fallayer().set_position(bottom - fallayer().dearline());
    fallayer().Update();
    if (concluded())
        return;
    fallayer().go_fall();
    pause(false);
}

bool unlimitBattle::present_result()
{
    // Only a loss ends the run. A win is just the sign that the next chunk may come.
    if (BattleManager::isWin() == WinState::lost)
        showDead();
    return concluded();
}

void unlimitBattle::showDead()
{
    conclude();
    levelupTimer_.stop();
    gun().showLost();
    AudioManager::playEffect(field_sound::fanfare);
    GameUIManager::setshow_window("unlimit", BattleManager::score());
}

void unlimitBattle::game_over()
{
    levelupTimer_.stop();
    BattleScene::game_over();
}

void unlimitBattle::closeTeach()
{
    print("an endless run has no tutorials to close");
}

} // namespace bw
