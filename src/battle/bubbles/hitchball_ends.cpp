// How a grid bubble goes: collected, popped, blasted or dropped.
#include "battle/bubbles/boss.h"
#include "battle/bubbles/hitchball.h"
#include "battle/field_assets.h"
#include "battle/place.h"
#include "battle/rules/score.h"
#include "battle/scenes/battle_scene.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/widget/label.h"
#include "shell/audio_manager.h"
#include "shell/layer_manager.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int label_z = 3;
constexpr int emitter_z = 10;
// Long numbers shrink to this, so that those of one row do not run into each other.
constexpr float label_width = 54;

// Five strokes upwards, from side to side.
engine::Action zigzag_from(Vec2 start)
{
    // The side flips with each stroke while the height grows by 10. From (100, 200) with a first
    // sway of 10, the label passes (110, 210) and (90, 220) and ends at (110, 250) after one
    // second.
    constexpr int strokes = 5;
    constexpr double stroke_seconds = 0.2;
    constexpr float rise = 10;
    float sway = engine::cosmetic_rng().between(0, 1) ? 10 : -10;
    std::vector<engine::Action> moves;
    for (int stroke = 1; stroke <= strokes; ++stroke, sway = -sway)
        moves.push_back(act::move_to(stroke_seconds, start + Vec2{sway, rise * stroke}));
    return act::sequence(std::move(moves));
}

} // namespace

// A special bubble leaves the grid before it is rewarded and removed, so no neighbour keeps a link
// to it. The boss's cell stays in place, and without a hit nothing happens to it.
bool hitchball::special_ball(bool hit)
{
    BattleScene& scene = *BattleManager::battle();
    if (is_special(getface())) {
        leave_grid();
        scene.set_needcheckfull(true);
        if (getface() == BallFace::gold)
            AudioManager::playEffect(field_sound::gold);
        give_reward();
        on_remove();
    } else if (getface() == BallFace::boss && hit) {
        scene.hit_respeend();
        BattleManager::boss()->on_hit();
        return true;
    }
    return false;
}

// Both collecting and dropping come through here, so a pudding counts towards hitKeyNum either
// way.
void hitchball::give_reward()
{
    FloatKind kind = getface() == BallFace::gold ? FloatKind::gold : FloatKind::item;
    if (getface() == BallFace::pudding) {
        kind = FloatKind::pudding;
        ++BattleManager::hitKeyNum();
    }
    BattleManager::battle()->addfloatItem(kind, get_position());
}

void hitchball::big_bomb(int place)
{
    constexpr double stagger = 0.05;
    if (place <= 1)
        just_big_bomb(place);
    else
        get_view()->run(act::after(stagger * place, [this, place] { just_big_bomb(place); }));
}

void hitchball::just_big_bomb(int place)
{
    AudioManager::playEffect(field_sound::pop);
    vanish();
    // The namespace is spelled out because the parameter place hides the function of that name.
    // The emitter is kept in a member so that it lives until the label has finished.
    emitter_ = bw::place<engine::Particles>(*LayerManager::get_layer_effect(),
                                            BattleManager::battle()->on_screen(get_position()), emitter_z,
                                            field_asset::pop_particles);
    emitter_->set_scale(2);
    scorefly(place);
}

// Used for a bubble that an iron shot goes through. It scores as the first of a group, without the
// sound and particles of just_big_bomb.
void hitchball::just_big_bombhit()
{
    vanish();
    scorefly(1);
}

// A blocker earns no points, so it is removed at once. The others must stay until their label is
// done, because the label's last step removes them.
void hitchball::go_fall(int place)
{
    if (is_special(getface()))
        give_reward();
    else
        BattleManager::battle()->add_debris(getface(), get_position());
    vanish();
    if (getface() == BallFace::blocker)
        on_remove();
    else
        scorefly2(place);
}

void hitchball::scorefly(int place)
{
    show_label(member_score(place), field_asset::pop_font);
}

void hitchball::scorefly2(int place)
{
    show_label(loose_score(place), field_asset::drop_font);
}

void hitchball::show_label(int points, const char* font)
{
    const Vec2 start = BattleManager::battle()->on_screen(get_position());
    const auto label =
        place<engine::Label>(*LayerManager::get_layer_effect(), start, label_z, std::to_string(points), font);
    // Only shrinks: a label 108 wide is scaled to 0.5, while one 40 wide keeps its size.
    label->set_scale(std::min(1.f, label_width / label->size().width));
    label_ = label;
    // Counts this label as in flight until finish takes it off again, so the two must stay paired.
    ++BattleManager::battle()->scorefntNum();
    // The removal of the bubble comes last, after the members that it owns have been released and
    // the count is settled.
    const auto finish = [this] {
        label_.reset();
        emitter_.reset();
        --BattleManager::battle()->scorefntNum();
        on_remove();
    };
    label_->run(act::sequence({zigzag_from(start), act::call(finish)}));
}

} // namespace bw
