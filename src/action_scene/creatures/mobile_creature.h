// A creature that walks, with a state and a facing that choose its animation, and the driver that moves it.
#pragma once

#include "action_scene/creatures/creature.h"
#include "shell/timer.h"

#include <vector>

namespace bw {

class MobileCreature : public Creature {
public:
    class Driver;

    void take_props(const EntityProps& props) override;
    void on_enter_world() override;
    void on_leave_world() override;
    void update() override;

    void setSpeed(double speed) { m_speed = speed; }
    // Whether the player's finger holds it.
    void setisBeHoud(bool held) { isBeHoud = held; }
    bool getisBeHoud() const { return isBeHoud; }
    // A creature that is stopped is not moved by its driver.
    virtual bool getInstop() const { return false; }

    // Lets go of it, and walks there.
    void move(Vec2 target);
    // Is dragged there.
    void move_by_touch(Vec2 target);
    void on_move_to(Vec2 /*target*/) {}
    // A fault before it has entered the world.
    Driver& driver() const;

    // Setting what it has already plays nothing anew. A direction below the first counts as the first.
    const std::string& state() const { return m_state; }
    void set_state(std::string_view state);
    Facing direction() const { return m_direction; }
    void set_direction(Facing direction = Facing::down);
    void face_target(Vec2 target);

    // An attack plays once and then calls attack_cb_fun; any other state loops.
    void update_animation();
    void attack_cb_fun();

    // In units a second.
    double m_speed = 50;
    // Whether it follows another in a chain.
    bool isMoveByList = false;

private:
    std::string m_state{action_config::STATE_STAND};
    Facing m_direction = Facing::down;
    bool isBeHoud = false;
    std::unique_ptr<Driver> m_driver;
};

// Moves its owner a step each frame towards a target, and turns it aside at the barriers of the map.
class MobileCreature::Driver {
public:
    using Path = std::vector<Vec2>;

    explicit Driver(MobileCreature& owner);

    // A free walk, and a dragged one. An empty path is ignored. Only the current target outlasts the next step.
    void move_by_piexl_path(Path points);
    void move_by_touch_path(Path points);
    void stop();
    bool moving() const { return m_moving; }
    const Path& path() const { return m_path; }

    void update();
    // From then on it moves nothing.
    void destroy();

private:
    bool set_out(Path points, std::string_view state);
    bool pass_reached_target();

    MobileCreature* m_owner;
    Path m_path;
    bool m_moving = false;
    timer m_timer;
};

} // namespace bw
