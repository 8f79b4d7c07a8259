// The turn of a shot from its landing on: the group, the pop, the blast, the score and the turn's end.
#include "battle/rules/score.h"
#include "battle/scenes/battle_scene.h"
#include "battle/scenes/field.h"
#include "shell/audio_manager.h"
#include "shell/effect.h"

#include <utility>

namespace bw {

void BattleScene::check_bomb(hitchball& landed)
{
    Bubbles& group = field_->bomblist;
    landed.set_willbomb(true);
    // The group doubles as the queue of a flood fill. It starts with the landed bubble, which
    // therefore stays at the front, and ends when no member appends another.
    group = {&landed};
    // By index, because every member may append more.
    for (std::size_t index = 0; index < group.size(); ++index)
        group[index]->check_willbomb(group);
    go_bomb();
}

void BattleScene::go_bomb()
{
    constexpr double pop_delay = 0.1;
    Field& field = *field_;
    field.bomblist.front()->hit_fly1();
    if (field.bomblist.size() >= smallest_group) {
        ++field.combo;
        // The group stays in bomblist until the timer fires. Meanwhile the busy timer keeps
        // update_canshoot from allowing a shot.
        field.dealybomb.start(pop_delay, [this](double) { ball_bomb(); });
        return;
    }

    // Tested before the combo is reset, because only a streak that was long enough has effects to
    // stop.
    if (field.combo >= ComboEffects::first_combo && !field.concluded) {
        gun().setgirl("face");
        field.combo_effects.stopcombo();
    }
    // From -1 the next matches count 0, 1 and 2, so after a miss only the third in a row earns the
    // streak bonus.
    field.combo = -1;
    // The marks are taken off again so that a later shot can gather these bubbles.
    for (hitchball* member : std::exchange(field.bomblist, {}))
        member->set_willbomb(false);
    just_needcheckfull();
}

void BattleScene::ball_bomb()
{
    Field& field = *field_;
    field.dealybomb.stop();
    if (field.combo >= ComboEffects::first_combo && !field.concluded) {
        gun().showCombo();
        field.combo_effects.showcombo(field.combo, background());
    }

    int popped = 0;
    for (hitchball* member : std::exchange(field.bomblist, {})) {
        member->leave_grid();
        member->big_bomb(++popped);
    }
    // Three bubbles at a combo of 2 are 3 shares plus 2, or 500 points.
    totelScore(popped, true);
    // The drop test below covers whatever was owed, so the debt is cleared to keep it from being
    // run twice.
    field.needcheckfull = false;
    BattleManager::set_willfall();
}

void BattleScene::bomb_hit(hitchball& bomb)
{
    constexpr Blast small_blast{.radius = 80, .scale = 1.1f};
    const auto [radius, scale] = bomb.get_type() == BallType::bomb ? big_blast() : small_blast;

    Effect blast(field_asset::blast_model);
    blast.set_parent(fallayer().get_layer().shared_from_this());
    blast.set_position(bomb.get_position().x, bomb.get_position().y);
    blast.set_scale(scale);
    blast.play(field_asset::blast_action, true);
    AudioManager::playEffect(field_sound::blast);
    field_->shake.go_shake();

    // The victims are collected in full before the first one leaves the grid, so removing them
    // cannot change who is hit.
    const Bubbles victims = BattleManager::get_hb_bydis(bomb, radius);
    for (hitchball* victim : victims) {
        victim->leave_grid();
        victim->just_big_bombhit();
    }
    totelScore(static_cast<int>(victims.size()), false);
    BattleManager::set_willfall();
}

void BattleScene::set_needcheckfull(bool owed)
{
    field_->needcheckfull = owed;
}

void BattleScene::just_needcheckfull()
{
    // Reading the debt also clears it. If a drop test is owed the turn stays open here, and
    // otherwise it ends at once.
    if (std::exchange(field_->needcheckfull, false))
        BattleManager::set_willfall();
    else
        fall_over();
}

void BattleScene::totelScore(int bubbles, bool match)
{
    BattleManager::score() += match ? group_score(bubbles, combo()) : loose_score(bubbles);
}

void BattleScene::fallnum(int count, Point /*first*/)
{
    constexpr int new_shot = -1;
    if (count == new_shot)
        field_->turn_open = true;
}

void BattleScene::fall_over()
{
    // Closed before update_canshoot reads it, and before the early return, so that a concluded
    // level keeps no open turn.
    field_->turn_open = false;
    // A concluded level is not tested again, which would present the same result twice.
    if (concluded() || present_result())
        return;
    if (BattleManager::isWin() == WinState::playing)
        fallayer().update_dearline();
    update_canshoot();
}

} // namespace bw
