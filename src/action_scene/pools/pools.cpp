/*
 * Plays short flights and rising numbers with nodes borrowed from fixed pools. Each request takes
 * a free node, places it, and runs a sequence that shows it, moves it and releases it to its pool.
 * With no free node the request ends there. A thrown ball ends by asking the number pool for its
 * damage.
 */
#include "action_scene/pools/pools.h"

#include "action_scene/geometry/gameutils.h"
#include "engine/core/fault.h"

#include <fmt/core.h>

#include <span>

namespace bw {
namespace {

// Indexed by the value of Projectile, so both must keep the same order.
constexpr const char* projectile_pictures[] = {"images/aa.png", "images/good.png", "images/bed.png",
                                               "images/begin.png"};

// In degrees, clockwise from the aim.
constexpr int narrow_fan[] = {0, 10, -10, 20, -20};
// The aim itself comes first in both fans, so a pool that runs short still sends the straight
// shot.
constexpr int wide_fan[] = {0, 20, -20, 40, -40, 60, -60};
constexpr double arrow_seconds = 1;

constexpr double throw_seconds = 0.2;
constexpr int throw_damage = 100;

constexpr double rise_seconds = 0.4;
constexpr Vec2 rise{0, 60};

// The arrow's picture points to the left.
float arrow_rotation(Vec2 start, Vec2 target)
{
    // An aim of 0 degrees gives 180, which turns the picture from left to right; an aim of 90
    // gives 90, which turns it upwards.
    return static_cast<float>(180 - gameutils::radian_to_angle(gameutils::get_radian(start, target)));
}

} // namespace

template <Projectile kind>
SpritePtr ProjectilePool<kind>::make_item()
{
    return std::make_shared<Sprite>(projectile_pictures[static_cast<int>(kind)]);
}

template <Projectile kind>
void ProjectilePool<kind>::flyto(Vec2 start, Vec2 target, double speed, bool rotate)
{
    constexpr bool arrow = kind == Projectile::arrow;
    // Speed divides below, except for arrows, which ignore it. The check comes before a node is
    // taken.
    engine::require(arrow || speed > 0, "a shot needs a speed");
    const SpritePtr shot = ProjectilePool::get_useable_item();
    if (!shot)
        return;
    shot->set_position(start);
    // Without `rotate`, the node keeps the angle of its last use.
    if (rotate)
        shot->set_rotation(arrow ? arrow_rotation(start, target) : 0);
    // A speed of 2 means half a second, however far the target is. The release must come last, or
    // the node could be lent out in mid-flight.
    shot->run(act::sequence(
        {act::show(), act::move_to(arrow ? arrow_seconds : 1 / speed, target), ProjectilePool::release(*shot)}));
}

template <Projectile kind>
void ProjectilePool<kind>::play_fly_item(const Entity& shooter, Vec2 target, double speed)
{
    constexpr bool arrow = kind == Projectile::arrow;
    using Fan = std::span<const int>;
    const Vec2 start = shooter.get_position() + chest_height;
    // Arrows use five nodes and the others seven. With 20 in a pool, a third ball fan during the
    // first two gets six.
    for (const int degrees : arrow ? Fan(narrow_fan) : Fan(wide_fan))
        flyto(start, degrees == 0 ? target : gameutils::get_angle_pos(start, target, degrees), speed, arrow);
}

// The members are defined here and not in the header, so each kind that other code uses must be
// instantiated here.
template class ProjectilePool<Projectile::arrow>;
template class ProjectilePool<Projectile::ball>;
template class ProjectilePool<Projectile::bed>;
template class ProjectilePool<Projectile::begin>;

SpritePtr FlyItemManager::make_item()
{
    return std::make_shared<Sprite>("images/ball.png");
}

void FlyItemManager::play_fly_item(const Entity& from, const Entity& to, double delay)
{
    const SpritePtr item = get_useable_item();
    if (!item)
        return;
    // Holds the target until the ball lands, so its position can still be read then.
    const auto hurt = [target = to.shared_from_this()] { PopDamageManager::play_damage_above(*target, throw_damage); };
    item->set_position(from.get_position() + chest_height);
    // The ball is taken from the pool during the delay too, though still hidden. Its destination
    // is fixed now, before the delay.
    item->run(
        act::sequence({act::delay(delay), act::show(), act::move_to(throw_seconds, to.get_position() + chest_height),
                       release(*item), act::call(hurt)}));
}

engine::LabelPtr PopDamageManager::make_item()
{
    return std::make_shared<engine::Label>("-150", "fonts/shibai.fnt");
}

void PopDamageManager::play_damage(Vec2 point, int amount)
{
    const engine::LabelPtr label = get_useable_item();
    if (!label)
        return;
    // Replaces the text that the label was made with, or that its last use left.
    label->set_text(fmt::format("HP-{}", amount));
    label->set_position(point);
    label->run(act::sequence({act::show(), act::move_to(rise_seconds, point + rise), release(*label)}));
}

void PopDamageManager::play_damage_above(const WorldObject& target, int amount)
{
    play_damage(target.get_position() + head_height, amount);
}

} // namespace bw
