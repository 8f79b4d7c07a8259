/*
 * Moves bubbles outside the grid and removes them when their motion ends. A fallball hands its
 * view one fixed sequence, while a riseball steps itself from a timer until it passes the ceiling
 * or a tap bursts it. A riseball needs set_position before go_move, because its wandering is
 * measured from that place.
 */
#include "battle/bubbles/loose_balls.h"

#include "battle/field_assets.h"
#include "battle/place.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"

#include <algorithm>
#include <cmath>

namespace bw {

using engine::cosmetic_rng;

void fallball::go_fall()
{
    constexpr double floor_y = 136;
    // Never more than 0.2 seconds. From y 500 the distance is 364, the remainder 64 is capped to
    // 2, and the result is 0.2.
    const double seconds = 0.1 * std::min(2.0, std::fmod(std::abs(get_position().y - floor_y), 100));
    get_view()->run(act::sequence({act::fade_out(seconds), act::move_to(seconds, Point{get_position().x, floor_y}),
                                   act::call([this] { on_remove(); })}));
}

// dis_ is built from speedx_, which works because speedx_ is declared before it in the class.
riseball::riseball()
    : speedx_(cosmetic_rng().between(1, 3) == 1 ? 1 : -1), dis_(speedx_),
      target_scale_(0.5 * cosmetic_rng().between(1, 3))
{
    get_view()->set_scale(scale_);
}

void riseball::set_parent(Node& parent)
{
    parent.add_child(get_view(), 1);
}

void riseball::set_position(Point position)
{
    constexpr double first_range = 100;
    ball::set_position(position);
    home_x_ = position.x;
    left_bound_ = home_x_ - first_range;
    right_bound_ = home_x_ + first_range;
}

void riseball::go_move()
{
    timer_.start(0, [this](double) { grow_or_rise(); });
}

void riseball::grow_or_rise()
{
    constexpr double growth = 0.01;
    constexpr double ceiling = 700;
    const Point from = get_position();
    if (scale_ < target_scale_) {
        get_view()->set_scale(scale_);
        scale_ += growth;
    } else if (from.y > ceiling) {
        on_remove();
    } else {
        if (from.x < left_bound_ || from.x > right_bound_)
            turn_round();
        // Calls the base method on purpose: riseball's own set_position would move the home and
        // its bounds along with every step.
        ball::set_position(from + Point{dis_, risespeed_});
    }
}

void riseball::turn_round()
{
    speedx_ = -speedx_;
    left_bound_ = home_x_ - cosmetic_rng().between(30, 300);
    right_bound_ = home_x_ + cosmetic_rng().between(30, 300);
    // The new sideways step takes its sign from speedx_, so speedx_ must be flipped first.
    dis_ = cosmetic_rng().between(1, 4) * speedx_;
    risespeed_ = 0.5 * cosmetic_rng().between(1, 8);
}

// A tap at (400, 700) is (40, 60) for the parent. A bubble at (40, 100) is 40 away from that and
// bursts.
bool riseball::check_hit(Point tap)
{
    constexpr Point origin{360, 640};
    constexpr double reach = 50;
    const bool hit = get_view() && glm::distance(tap - origin, get_position()) <= reach;
    if (hit)
        burst();
    return hit;
}

void riseball::burst()
{
    AudioManager::playEffect(field_sound::pop);
    vanish();
    place<engine::Particles>(*get_view(), {0, 0}, 10, field_asset::pop_particles)->set_scale(2);
    get_view()->run(act::sequence({act::scale_to(0.3, 1), act::call([this] { on_remove(); })}));
}

void riseball::on_remove()
{
    // Erasing shifts the list, so a loop over that list must not remove a bubble midway.
    if (list_)
        std::erase(*list_, this);
    timer_.stop();
    ball::on_remove();
}

} // namespace bw
