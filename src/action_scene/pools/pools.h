// The pools of short flights and pop-ups. A request that finds its pool empty is dropped.
#pragma once

#include "action_scene/pools/node_pool.h"
#include "action_scene/world/entity.h"
#include "engine/widget/label.h"

namespace bw {

// From an entity's feet to where its shots start, and to where its numbers show.
inline constexpr Vec2 chest_height{0, 60};
inline constexpr Vec2 head_height{0, 120};

enum class Projectile { arrow, ball, bed, begin };

// An arrow flies for a second and can be turned to its way. The others fly for 1 / speed and can be turned upright.
template <Projectile kind>
class ProjectilePool : public NodePool<ProjectilePool<kind>, Sprite> {
public:
    static constexpr int pool_size = 20;
    static SpritePtr make_item();

    static void flyto(Vec2 start, Vec2 target, double speed, bool rotate);
    // A fan of shots from the shooter's chest.
    static void play_fly_item(const Entity& shooter, Vec2 target, double speed);
};

using BulletManager = ProjectilePool<Projectile::arrow>;
using BulletBallManager = ProjectilePool<Projectile::ball>;
using BulletBedManager = ProjectilePool<Projectile::bed>;
using BulletBeginManager = ProjectilePool<Projectile::begin>;

class FlyItemManager : public NodePool<FlyItemManager, Sprite> {
public:
    static constexpr int pool_size = 10;
    static SpritePtr make_item();

    // Throws a ball to where `to` stands now, and shows its damage where `to` stands when it lands.
    static void play_fly_item(const Entity& from, const Entity& to, double delay);
};

class PopDamageManager : public NodePool<PopDamageManager, engine::Label> {
public:
    static constexpr int pool_size = 10;
    static engine::LabelPtr make_item();

    static void play_damage(Vec2 point, int amount);
    static void play_damage_above(const WorldObject& target, int amount);
};

} // namespace bw
