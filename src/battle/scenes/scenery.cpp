/*
 * Animates the scenery around the bubbles with timers and node actions. The dead line sends its
 * marker across at intervals, the shake shifts one node sideways a little on each tick, and the
 * combo effects hang nodes on the background until the streak is cleared. The three share no state
 * with each other.
 */
#include "battle/scenes/scenery.h"

#include "battle/field_assets.h"
#include "battle/place.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"

#include <cmath>

namespace bw {
namespace {

constexpr Vec2 marker_start{25, 19};
constexpr Vec2 marker_end{695, 19};

} // namespace

DeadLine::DeadLine(Node& parent)
    : line_(place(parent, {340, 310}, 15, field_picture("deadline.png"))),
      dpoint_(place(*line_, marker_start, 0, field_picture("deadpoint.png")))
{
    // Shown only while it crosses. A crossing takes 2 seconds and the timer waits 5, so one is
    // over before the next begins.
    dpoint_->set_visible(false);
    deadtimer_.start(5, [this](double) { showdeadpoint(); });
}

void DeadLine::showdeadpoint()
{
    dpoint_->set_position(marker_start);
    dpoint_->set_visible(true);
    dpoint_->run(act::sequence({act::move_to(2, marker_end), act::hide()}));
}

void Shake::go_shake()
{
    shake_ = 3;
    onshake_ = 0;
    // Only the timer is stopped here, because stop() would also snap a node in mid-swing back to
    // the origin.
    shaketimer_.stop();
    shaketimer_.start(0, [this](double) { shakeintime(); });
}

void Shake::shakeintime()
{
    constexpr int steps = 60;
    constexpr float widest = 5;
    // The count is compared before it rises, so values 0 to 60 give 61 moves and the next tick
    // ends the shake.
    if (onshake_++ > steps)
        return stop();
    // Always back towards the middle, also when a second blast has reset the step at the far left.
    if (const float x = node_->position().x; std::abs(x) > widest)
        shake_ = std::copysign(shake_, -x);
    // From the origin x runs 3, 6, 3, 0, -3, -6, -3: the limit is tested before the move, so the
    // swing reaches 6 although `widest` is 5.
    node_->set_position(node_->position() + Vec2{shake_, 0});
}

void Shake::stop()
{
    shaketimer_.stop();
    node_->set_position({0, 0});
}

void ComboEffects::showcombo(int combo, Node& background)
{
    if (combo == first_combo) {
        for (const float x : {10, 630}) {
            showing_.emplace_back(place<engine::Particles>(background, {x, 850}, 10, field_asset::confetti));
            showing_.back()->set_scale(2);
        }
    } else if (combo == 5) {
        for (const float x : {0, 640}) {
            const auto stars = place<engine::Skeleton>(background, {x, 568}, 10, field_asset::effects);
            stars->play("star");
            showing_.emplace_back(stars);
        }
    } else if (combo == 10) {
        showing_.emplace_back(place<engine::Particles>(background, {320, 160}, 2, field_asset::star_shower));
    }
}

} // namespace bw
