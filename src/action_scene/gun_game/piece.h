// What guns, bullets and fortresses share: a state, whose animation is always the one that faces down.
#pragma once

#include "action_scene/creatures/creature.h"
#include "action_scene/gun_game/gun_game.h"
#include "shell/timer.h"

namespace bw {

class GunGamePiece : public Creature {
public:
    void on_enter_world() override
    {
        Creature::on_enter_world();
        build_model();
        update_animation();
    }

    void on_leave_world() override
    {
        Creature::on_leave_world();
        m_timer.stop();
    }

    const std::string& state() const { return m_state; }
    // Plays it anew even when it is unchanged.
    virtual void set_state(std::string_view state)
    {
        m_state = state;
        update_animation();
    }

    virtual void update_animation() = 0;
    // The tick of m_timer.
    virtual void Update() = 0;

protected:
    void start_ticking(double seconds)
    {
        m_timer.start(seconds, [this](double) { shared_as<GunGamePiece>()->Update(); });
    }

    void play_state(bool once, Callback at_end = {})
    {
        play_animation(action_config::get_action_by_state(m_state, Facing::down), once, std::move(at_end));
    }

    void turn_sprite(float degrees)
    {
        if (const SpritePtr sprite = get_real_sprite())
            sprite->set_rotation(degrees);
    }

    std::string m_state{action_config::STATE_STAND};
    timer m_timer;
};

} // namespace bw
