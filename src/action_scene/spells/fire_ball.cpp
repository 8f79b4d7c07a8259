/*
 * Shows damage around a sprite in flight. A timer started by the constructor searches the circle
 * about the sprite, and a set of ids limits each entity to one hit. moveto runs the flight, whose
 * last action calls destroy.
 */
#include "action_scene/spells/fire_ball.h"

#include "action_scene/pools/pools.h"
#include "action_scene/world/entity_manager.h"
#include "engine/core/fault.h"

namespace bw {
namespace {

constexpr double reach = 50;
constexpr int damage = 100;
constexpr double flight_seconds = 1;

} // namespace

FireBall::FireBall(std::string model_name) : Effect(std::move(model_name))
{
    m_timer.start(0, [this](double) { update(); });
}

void FireBall::check_attack()
{
    // The circle search faults without a player, so an empty registry returns before it.
    if (m_is_destroy() || EntityManager::entities().empty())
        return;
    for (const int id : EntityManager::get_targetid_in_circle(get_real_sprite()->position(), reach)) {
        if (m_attack_list.insert(id).second)
            PopDamageManager::play_damage_above(*EntityManager::get_entity(id), damage);
    }
}

void FireBall::moveto(Vec2 target)
{
    engine::require(!m_is_destroy() && get_real_sprite()->parent(), "a fireball needs a parent to fly");
    get_real_sprite()->run(act::sequence(
        {act::move_to(flight_seconds, target), act::call([self = shared_from_this()] { self->destroy(); })}));
}

void FireBall::destroy()
{
    // The timer's callback holds a bare this, so it is stopped first.
    m_timer.stop();
    Effect::destroy();
}

} // namespace bw
