/*
 * Takes a bullet from a pooled object to a hit source and back. setTypeID copies the type's record
 * and adds upgrade bonuses, run() starts a looping flight on the sprite, and stop() ends it and
 * raises `isstop`, by which the gun finds the bullet to reuse. The sprite's actions drive the
 * motion, and the entity's position follows.
 */
#include "action_scene/gun_game/bullet.h"

#include "engine/core/fault.h"

#include <cmath>

namespace bw {
namespace {

constexpr int flight_tag = 1;
constexpr double arc_seconds = 1;
constexpr float rotation_in_flight = 150;
constexpr Vec2 parking_place{360, -100};

// Where each level stands in the player's gun data.
enum class UpgradeLevel { pack = 2, damage = 3 };

// Reads the upgrades of the gun that the player holds now, which need not be the one that fires. A
// fractional level is rounded down, so 2.7 reads entry 2. An unlisted gun or level makes at()
// throw.
double bonus(std::map<int, double> GunUpgrades::*list, UpgradeLevel which)
{
    const GunGame& game = GunGame::current();
    const int held = game.controller->getHoldingGunType();
    const double level = game.controller->getGunData(std::to_string(held)).at(static_cast<std::size_t>(which));
    return (game.data_gunLevels.at(held).*list).at(static_cast<int>(std::floor(level)));
}

// The offsets grow with the point that it is fired from.
engine::Action arc_from(Vec2 start)
{
    // Fired from (100, 50), it ends 900 to the right and 100 down, at (1000, -50).
    return act::bezier_by(arc_seconds, start, {start.x + 500, 500}, start + Vec2{800, -150});
}

} // namespace

bullet::bullet()
{
    // Type 1 may have no record. `bulletCfg` then stays empty, and run() and stop() throw until
    // setTypeID has filled it.
    if (const auto& records = GunGame::current().bulletConfigs; records.contains(typeID))
        bulletCfg = records.at(typeID);
}

void bullet::setTypeID(int type)
{
    // An unknown type throws here, before a field has changed.
    bulletCfg = GunGame::current().bulletConfigs.at(type);
    typeID = type;
    wallop = bulletCfg->wallop;
    harmsize = bulletCfg->harmsize;
    speed = bulletCfg->speed + bonus(&GunUpgrades::bulletPackUp, UpgradeLevel::pack);
    harm = bulletCfg->harm + bonus(&GunUpgrades::harmUp, UpgradeLevel::damage);
}

void bullet::reckon_harm_in_play()
{
    harm = bulletCfg.value().harm + bonus(&GunUpgrades::bulletPackChangetimeUp, UpgradeLevel::damage);
}

void bullet::setDir(float degrees)
{
    targetDir = degrees;
    turn_sprite(degrees);
}

void bullet::run()
{
    const SpritePtr sprite = get_real_sprite();
    engine::require(sprite != nullptr, "the bullet is not in the world");
    reckon_harm_in_play();
    start_ticking(0);
    isstop = false;
    // The level looks for hits at the entity's position, so that keeps up with the sprite.
    const auto keep_up =
        act::tween(arc_seconds, [this](Node& node) { return [this, &node](float) { set_position(node.position()); }; });
    // Only the first arc turns, from the angle that setDir gave; later ones begin at the final
    // angle.
    const auto turn = act::rotate_to(arc_seconds, rotation_in_flight);
    // The tag lets stop() end the flight without naming the sprite's other actions.
    sprite->run(act::forever(act::spawn({arc_from(get_position()), turn, keep_up})), flight_tag);
}

void bullet::stop()
{
    m_timer.stop();
    // The sprite may be gone already; the rest must still run so that the gun sees the bullet as
    // spent.
    if (const SpritePtr sprite = get_real_sprite())
        sprite->stop_actions(flight_tag);
    set_position(parking_place);
    reckon_harm_in_play();
    isstop = true;
}

} // namespace bw
