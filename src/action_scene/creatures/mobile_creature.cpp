/*
 * Turns orders to a creature into a state and a facing, and those two into the animation that
 * plays. Both kinds of move hand a one-point path to the driver, which calls back into set_state
 * and, for a free walk, face_target. The driver is built on entering the world, so a move ordered
 * before that is a fault.
 */
#include "action_scene/creatures/mobile_creature.h"

#include "engine/core/fault.h"
#include "shell/log.h"

namespace bw {

void MobileCreature::take_props(const EntityProps& props)
{
    Creature::take_props(props);
    m_speed = props.m_speed.value_or(m_speed);
}

void MobileCreature::on_enter_world()
{
    Creature::on_enter_world();
    m_driver = std::make_unique<Driver>(*this);
}

void MobileCreature::on_leave_world()
{
    Creature::on_leave_world();
    // The driver is disarmed but not freed, so driver() still answers after the creature has left
    // the world.
    if (m_driver)
        m_driver->destroy();
}

void MobileCreature::update()
{
    print("MobileCreature:update", m_id);
}

MobileCreature::Driver& MobileCreature::driver() const
{
    engine::require(m_driver != nullptr, "the creature has not entered the world");
    return *m_driver;
}

void MobileCreature::move(Vec2 target)
{
    isBeHoud = false;
    driver().move_by_piexl_path({target});
}

void MobileCreature::move_by_touch(Vec2 target)
{
    driver().move_by_touch_path({target});
}

void MobileCreature::set_state(std::string_view state)
{
    if (state == m_state)
        return;
    // Stored before the animation is chosen, because update_animation reads the member and not the
    // argument.
    m_state = state;
    update_animation();
}

void MobileCreature::set_direction(Facing direction)
{
    direction = std::max(direction, Facing::down);
    if (direction == m_direction)
        return;
    const bool mirrored = action_config::REVERSES(direction) < 0;
    m_direction = direction;
    update_animation();
    if (get_model())
        get_model()->set_mrror(mirrored);
}

void MobileCreature::face_target(Vec2 target)
{
    set_direction(action_config::cal_direction(get_position(), target));
}

void MobileCreature::update_animation()
{
    play_animation(action_config::get_action_by_state(m_state, m_direction), action_config::is_attack(m_state),
                   [this] { attack_cb_fun(); });
}

void MobileCreature::attack_cb_fun()
{
    set_state(driver().moving() ? action_config::STATE_WALK : action_config::STATE_STAND);
}

} // namespace bw
