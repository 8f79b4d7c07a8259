// A story level's build and its results. Its tutorials are in battle_tutorials.cpp.
#include "battle/scenes/battle.h"

#include "battle/battle_windows.h"
#include "battle/bubbles/ballgun.h"
#include "battle/bubbles/boss.h"
#include "battle/field_assets.h"
#include "battle/layers/fallayer.h"
#include "battle/rules/score.h"
#include "battle/scenes/win_show.h"
#include "engine/core/run_state.h"
#include "engine/render/texture_cache.h"
#include "levels/catalogue.h"
#include "shell/audio_manager.h"
#include "shell/layer_manager.h"
#include "ui/window/game_ui_manager.h"

#include <utility>

namespace bw {

battle::battle() = default;
battle::~battle() = default;

void battle::enter()
{
    engine::run_state<battle>().restar();
}

void battle::init_battle()
{
    const BattleConfig* record = find_level(BattleManager::battleId());
    // By now restar has ended the battle that was running, so an unknown level leaves no field at
    // all.
    if (!record)
        return;
    battleCfg_ = *record;
    BattleManager::isUnlimit() = false;
    BattleManager::ranballist() = battleCfg_.ballNum;
    // The limit is filled in before build_field, which has the HUD read its settings. A sinking
    // level sets neither counter.
    if (battleCfg_.gamemode == GameMode::shots)
        BattleManager::shootnum() = battleCfg_.ballQty;
    else if (battleCfg_.gamemode == GameMode::time)
        BattleManager::beginTime() = battleCfg_.time;

    AudioManager::pauseBackgroundMusic();
    build_field(battleCfg_.shootlist);
    init_boss();
    init_fallayer(std::make_unique<bw::fallayer>(battleCfg_.screenNum), battleCfg_.ballControl);
    AudioManager::playBackgroundMusic("sounds/fight.mp3", true);
}

void battle::init_boss()
{
    if (battleCfg_.winType != WinType::boss)
        return;
    boss_ = std::make_unique<boss>();
    boss_->set_data(battleCfg_.boss);
    // Only borrowed: boss_ owns the object, and game_over clears this pointer before it destroys
    // the boss. The scene's apply_pause reaches the boss through it.
    BattleManager::boss() = boss_.get();
}

bool battle::keeps_sinking() const
{
    return battleCfg_.gamemode == GameMode::sinking;
}

void battle::intro_began()
{
    AudioManager::playEffect(field_sound::ready_go);
}

bool battle::present_result()
{
    // A result that was already set through setWin passes checkResult unchanged and is presented
    // here too. Both ways of showing one call conclude, which makes the return value true.
    checkResult();
    if (BattleManager::isWin() == WinState::won)
        showWin();
    else if (BattleManager::isWin() == WinState::lost)
        showDead();
    return concluded();
}

// The win comes first, so the last shot may still reach the goal.
void battle::checkResult()
{
    if (BattleManager::isWin() != WinState::playing)
        return;
    if (BattleManager::hitKeyNum() >= goal_count(battleCfg_))
        setWin(WinState::won);
    else if (const auto left = allowance_left(); left && *left <= 0)
        setWin(WinState::lost);
}

// A sinking level has no value here, so checkResult cannot find it lost; that result has to come
// through setWin.
std::optional<double> battle::allowance_left() const
{
    switch (battleCfg_.gamemode) {
    case GameMode::shots: return BattleManager::shootnum();
    case GameMode::time: return BattleManager::beginTime();
    default: return std::nullopt;
    }
}

void battle::showWin()
{
    conclude();
    // Only whole units count: 7.9 seconds left add 7000. A level without a limit adds nothing.
    BattleManager::score() += spare_bonus(allowance_left().value_or(0));
    gun().showWin();
    AudioManager::playEffect(field_sound::fanfare);
    win_eff();
    closeTeach();
}

void battle::win_eff()
{
    if (hitchball* cell = BattleManager::get_boss(WinType::boss)) {
        boss_->on_remove();
        cell->leave_grid();
        cell->on_remove();
    }
    // The callback reads the score when it is called and not here, so the points that totelScore
    // adds below can still count.
    win_show_ = std::make_unique<WinShow>(*LayerManager::get_layer_model(), background(),
                                          [] { GameUIManager::setshow_window("result", BattleManager::score()); });
    int popped = 0;
    // The list is emptied before the loop, which walks its own copy, so nothing a pop does to the
    // shared list can upset it.
    for (hitchball* bubble : std::exchange(BattleManager::gethitchlist(), {}))
        bubble->just_big_bomb(++popped);
    // All that was left scores as one group: ten bubbles at a combo of 1 are 2 + 8 * 9 / 2 = 38
    // shares, or 3800 points.
    totelScore(popped, true);
}

void battle::showDead()
{
    conclude();
    gun().showLost();
    // First, because hiding a window takes the back key from whichever dialog has it.
    closeTeach();
    GameUIManager::setshow_window("leave", static_cast<int>(battleCfg_.gamemode));
}

void battle::relive()
{
    constexpr int shots_or_seconds = 11;
    if (BattleManager::isWin() == WinState::won)
        return;
    // The gun comes back only when the grace is over, but the allowance grows at once. Without
    // that, the next checkResult would find 0 left and lose the level again.
    revive([this] { gun().relive(); });
    if (battleCfg_.gamemode == GameMode::shots)
        BattleManager::shootnum() += shots_or_seconds;
    else if (battleCfg_.gamemode == GameMode::time)
        BattleManager::beginTime() += shots_or_seconds;
}

void battle::game_over()
{
    closeTeach();
    // The win show was given the field's background, so it must go before the base class destroys
    // the field.
    win_show_.reset();
    BattleScene::game_over();
    BattleManager::boss() = nullptr;
    boss_.reset();
    // Last, when the field and the boss have let go of their textures. The pictures in
    // field_pictures_ are still held for the next level.
    engine::textures().drop_unused();
}

} // namespace bw
