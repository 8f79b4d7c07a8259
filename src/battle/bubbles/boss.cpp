/*
 * Drives a boss that borrows a hitchball as its body, spits bubbles on a timer and answers hits.
 * set_ball starts the period; on_hit takes a life, stops the period, and either ends the turn or
 * begins a wobble. The end of the wobble sends out a burst, calls fall_over and starts a new
 * period, so the turn waits for the animation. set_data has to come before set_bosslife, which
 * builds one pip for each life.
 */
#include "battle/bubbles/boss.h"

#include "battle/bubbles/hitchball.h"
#include "battle/field_assets.h"
#include "battle/layers/bubble_layer.h"
#include "battle/place.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

constexpr double spit_period = 10;
constexpr int spits_per_hit = 4;
// From this many bubbles on, a timed spit goes anywhere and not next to the boss.
constexpr std::size_t crowded = 15;

constexpr float swollen = 1.2f;
constexpr float widest_swing = 8;
constexpr int swings_per_wobble = 4;

// An elastic change of scale that quivers faster than the usual curve.
engine::Action quiver_to(float scale)
{
    return act::tween(0.5, [scale](Node& node) -> act::Change {
        return [&node, from = node.scale().x, scale](float progress) {
            constexpr double period = 0.2;
            // The swing starts at 1, which gives the old scale, and dies away around the new one.
            // From 1 to 1.2, a progress of 0.1 gives a swing of -0.5 and a scale of 1.3, and 0.2
            // gives 0.25 and 1.15.
            const double swing = std::exp2(-10 * progress) * std::cos(progress * 2 * std::numbers::pi / period);
            node.set_scale(progress < 1 ? std::lerp(scale, from, swing) : scale);
        };
    });
}

std::optional<Point> random_free_slot()
{
    std::vector<Point> slots;
    for (const hitchball* bubble : BattleManager::gethitchlist()) {
        const double x = bubble->get_position().x;
        // The limits apply to the bubble that offers the slot, not to the slot itself.
        if (const auto slot = bubble->get_emptyhook(); slot && x >= 90 && x <= 550)
            slots.push_back(*slot);
    }
    return slots.empty() ? std::nullopt : std::optional(engine::rng().pick(slots));
}

} // namespace

void boss::set_data(const BossConfig& record)
{
    life_ = record.life;
    index_ = record.index;
}

void boss::set_ball(hitchball& cell)
{
    ball_ = &cell;
    act();
}

void boss::set_bosslife(Node& top_picture)
{
    if (life_ <= 0)
        return;
    place(top_picture, {320, 30}, 0, lettered_picture(field_asset::boss_life_head));
    for (int pip = 0; pip < life_; ++pip) {
        // Three lives give pips at x 270, 343 and 416 with the left, centre and right pictures. A
        // single life uses the left one.
        const char* file = pip == 0 ? "bbl.png" : pip == life_ - 1 ? "bbr.png" : "bbc.png";
        bloodimg_.push_back(place(top_picture, {270 + 73 * pip, 35}, 0, field_picture(file)));
    }
}

void boss::act()
{
    balltime_.stop();
    if (ball_)
        balltime_.start(spit_period, [this](double) { spitball(); });
}

void boss::pause(bool paused)
{
    if (paused)
        balltime_.stop();
    else if (balltime_.isIdle())
        act();
}

void boss::on_hit()
{
    --life_;
    // Pips go from the right: a fall from 3 lives to 2 hides pip 2. Without a life bar the list is
    // empty and nothing happens.
    for (int pip = 0; pip < std::ssize(bloodimg_); ++pip)
        bloodimg_[pip]->set_visible(pip < life_);
    balltime_.stop();

    if (life_ <= 0) {
        // Its cell is about to go, so a wobble from the hit before must not reach its end.
        hittimer_.stop();
        // Stopping the timer is not enough, because the picture's pending move would start it
        // again through start_swinging.
        ball_->getfaceimg()->stop_all_actions();
        ++BattleManager::hitKeyNum();
        BattleManager::battle()->fall_over();
        return;
    }
    AudioManager::playEffect(field_sound::boss_hit);
    // A hit during a wobble costs a life but starts no second one, so both hits share one burst
    // and one fall_over.
    if (!wobbling_)
        begin_wobble();
}

void boss::begin_wobble()
{
    wobbling_ = true;
    // showface replaces the sprite, so it must come before the actions that are run on
    // getfaceimg().
    ball_->showface("hit" + getface());
    ball_->set_Zorder(100);
    const auto start_swinging = [this] { hittimer_.start(0, [this](double) { hitme(); }); };
    ball_->getfaceimg()->run(quiver_to(swollen));
    ball_->getfaceimg()->run(act::sequence({act::move_to(0.2, {0, 60}), act::call(start_swinging)}));
}

void boss::hitme()
{
    Sprite& ballimg = *ball_->getfaceimg();
    const float angle = ballimg.rotation() + turn_;
    // With steps of 4 degrees the angle goes 4, 8, 12 and turns there, then runs down to -12 and
    // turns again. The fourth turn ends the wobble and leaves turn_ at 4, ready for the next.
    if (std::abs(angle) > widest_swing) {
        ++swings_;
        turn_ = -turn_;
    }
    ballimg.set_rotation(angle);
    ballimg.set_tint(swings_ % 2 == 1 ? Color{255, 0, 0} : Color{});
    if (swings_ == swings_per_wobble)
        end_wobble();
}

void boss::end_wobble()
{
    hittimer_.stop();
    wobbling_ = false;
    swings_ = 0;
    ball_->showface(getface());
    // The fresh sprite has the normal scale, so it is swollen first to give the quiver something
    // to shrink from.
    ball_->getfaceimg()->set_scale(swollen);
    ball_->getfaceimg()->run(quiver_to(1));
    ball_->set_Zorder(1);
    hitspitball();
    BattleManager::battle()->fall_over();
    act();
}

void boss::hitspitball()
{
    // Each target is asked for only after the bubble before it has been added and hooked.
    for (int spit = 0; spit < spits_per_hit; ++spit)
        spit_at(BattleManager::boss_spitball(*ball_));
}

void boss::spitball()
{
    spit_at(BattleManager::gethitchlist().size() < crowded ? BattleManager::boss_spitball(*ball_) : random_free_slot());
}

void boss::spit_at(std::optional<Point> target)
{
    constexpr double flight_seconds = 0.3;
    // Without a free slot the spit is left out.
    if (!target)
        return;
    hitchball& bubble = BattleManager::battle()->fallayer().add_bubble(*target, BallFace::random);
    bubble.init_hook();
    // The bubble is hooked in its slot already; only its picture takes 0.3 seconds to arrive.
    bubble.hide_tofly(ball_->get_position(), flight_seconds);
}

void boss::on_remove()
{
    // The callbacks of both timers use ball_, so they stop before it is cleared.
    balltime_.stop();
    hittimer_.stop();
    ball_ = nullptr;
}

} // namespace bw
