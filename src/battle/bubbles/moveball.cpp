/*
 * Steps a bubble on each timer tick, either as debris that fades while it drops or as a shot that
 * tests for a hit, bounces and stops at the top. The step must be set before the timer starts:
 * go_move_alg does both, while debris needs set_fallspeed and then go_move. A shot never joins the
 * grid itself; a new hitchball takes over its face and type, and the shot is removed. How a flight
 * ends depends on the type of the shot.
 */
#include "battle/bubbles/moveball.h"

#include "battle/bubbles/hitchball.h"
#include "battle/field_assets.h"
#include "battle/layers/bubble_layer.h"
#include "battle/rules/aim.h"
#include "battle/rules/reach.h"
#include "battle/scenes/battle_scene.h"
#include "shell/audio_manager.h"

#include <algorithm>

namespace bw {
namespace {

BattleScene& scene()
{
    return *BattleManager::battle();
}

// The index of the free top slot that is nearest to this x.
std::optional<int> nearest_free_top_slot(double x)
{
    // Empty when no free slot lies within 500 of x. At equal distances the lower index stays.
    std::optional<int> nearest;
    double least = 500;
    const auto points = BattleManager::gettopoint();
    for (int index = 0; index < grid_columns; ++index) {
        const double distance = std::abs(points[index].x - x);
        if (!BattleManager::gettophook()[index] && distance < least) {
            nearest = index;
            least = distance;
        }
    }
    return nearest;
}

} // namespace

// The step is worked out once from speed_, so set_speed must come first and has no effect on a
// shot in flight.
void moveball::go_move_alg(double angle)
{
    step_ = step_along(angle, speed_);
    go_move();
}

void moveball::set_fallspeed(double speed)
{
    is_debris_ = true;
    step_ = {0, -speed};
}

void moveball::go_move()
{
    t_.start(0, [this](double) { is_debris_ ? fall() : fly(); });
}

void moveball::on_remove()
{
    t_.stop();
    ball::on_remove();
}

// Opacity falls from 255 by 10 a step, so debris moves 25 times and is removed on the 26th step.
// Gravity is added before each move, so the first one is already faster than the speed given.
void moveball::fall()
{
    constexpr int fading = 10;
    constexpr double gravity = 2;
    opacity_ -= fading;
    set_opacity(opacity_);
    if (opacity_ <= 0)
        return on_remove();
    step_.y -= gravity;
    set_position(get_position() + step_);
}

// Every test looks at the position from before the move.
void moveball::fly()
{
    // When meet answers false the shot has been dealt with, and moving it further would act on a
    // finished flight.
    if (hitchball* hiter = check_hit(); hiter && !meet(*hiter))
        return;

    const Point from = get_position();
    const double top_row = BattleManager::topheight() - grid::radius;
    // A shot that does not bounce skips the wall test and stops up to 10 units short of the top
    // row.
    if (!is_bound_) {
        constexpr double near_enough = 10;
        set_position(from + step_);
        if (from.y >= top_row - near_enough)
            top_stop();
        return;
    }

    if (from.x <= grid::wall_margin || from.x >= grid::screen_width - grid::wall_margin) {
        step_.x = -step_.x;
        AudioManager::playEffect(field_sound::wall);
    }
    if (from.y >= top_row)
        return top_stop();
    set_position(from + step_);
    if (has_struck_)
        pass_through();
}

// Takes the first bubble in list order that the shot touches, which need not be the nearest.
hitchball* moveball::check_hit() const
{
    const Bubbles& bubbles = BattleManager::gethitchlist();
    const auto hit = std::ranges::find_if(bubbles, [this](const hitchball* other) { return other->check_hit(*this); });
    return hit != bubbles.end() ? *hit : nullptr;
}

// Special bubbles are collected without stopping the shot, and an iron shot also goes on through
// ordinary ones. The boss stops every type. An iron shot still starts the drop test there, as the
// bubbles it took out may have left others hanging.
bool moveball::meet(hitchball& hiter)
{
    const bool iron = get_type() == BallType::iron;
    if (hiter.getface() == BallFace::boss) {
        on_remove();
        hiter.special_ball(true);
        if (iron)
            BattleManager::set_willfall();
        return false;
    }

    if (is_special(hiter.getface())) {
        hiter.special_ball();
    } else if (iron) {
        hiter.leave_grid();
        hiter.just_big_bomb(1);
        scene().totelScore(1, true);
    } else {
        hit_stop(hiter);
        return false;
    }
    has_struck_ = iron;
    return true;
}

// The first call only notes the height. Later calls compare with it, so the shot ends once it has
// risen more than reach::bombdis above that point.
void moveball::pass_through()
{
    if (!fly_y_)
        fly_y_ = get_position().y;
    else if (get_position().y - *fly_y_ > reach::bombdis)
        end_as_iron();
}

// The timer stops first, so that no further step runs while the shot settles. Ice never takes a
// slot. For the rest, go_hook removes the shot before the turn is ended.
void moveball::hit_stop(hitchball& hiter)
{
    t_.stop();
    if (get_type() == BallType::ice)
        return end_as_ice();
    if (get_type() == BallType::normal)
        AudioManager::playEffect(field_sound::settle);
    hiter.go_hook(*this);
    scene().hit_respeend();
}

// Ice and iron come to on_remove a second time through their own endings, so a removal has to bear
// being repeated.
void moveball::top_stop()
{
    on_remove();
    AudioManager::playEffect(field_sound::wall);
    switch (get_type()) {
    case BallType::ice: return end_as_ice();
    case BallType::iron: return end_as_iron();
    case BallType::wave: scene().hit_respeend(push_back::wave_shot); return scene().fall_over();
    default:
        if (const auto index = nearest_free_top_slot(get_position().x))
            tophook_ball(*index);
        else
            scene().just_needcheckfull();
    }
}

// Unlike a landing beside a bubble, one at the top looks for a match even after a dye.
void moveball::tophook_ball(int index)
{
    hitchball& settled = scene().fallayer().add_bubble(BattleManager::gettopoint()[index], getface());
    settled.set_type(get_type());
    settled.check_tophook();
    // A bomb is blasted from its top slot before it meets its neighbours, so it neither collects
    // nor dyes anything by landing.
    if (is_bomb(get_type()))
        return scene().bomb_hit(settled);
    settled.meet_neighbours();
    scene().hit_respeend();
    scene().check_bomb(settled);
}

void moveball::end_as_ice()
{
    scene().hit_respeend();
    scene().set_freeze();
    on_remove();
    scene().fall_over();
}

void moveball::end_as_iron()
{
    on_remove();
    BattleManager::set_willfall();
}

} // namespace bw
