// A girl. She wanders until her time runs out, unless the player drags her, and a chain of her kind, to their bed.
#pragma once

#include "action_scene/drag_game/draggable.h"

namespace bw {

// The beds are the map's home points, numbered from 1; hers is the one with her type's number.
class Monster final : public Draggable {
public:
    Monster() : Draggable(1) {}

    void take_props(const EntityProps& props) override;
    void on_enter_world() override;
    void on_leave_world() override;
    // Without a life time she stays for good.
    void update() override;
    void updateLifeTime() override;

    // The first bed near the point decides.
    void enter_cage(int type, Vec2 point) override;
    void jump_the_queue(Monster& girl) override;
    bool touch_began(Vec2 point) override;
    void touch_moved(Vec2 point) override;

    // Whether a boy is carrying her off.
    void setisBeEate(bool carried);
    bool getisBeEate() const { return isBeEate; }
    // Whether she follows somebody.
    bool get_pre_ent() const { return !m_pre_ent.expired(); }
    void setmultipleScore(double multiple) { multipleScore = multiple; }

private:
    void follow(Vec2 leader);
    void score(Vec2 point);

    bool isBeEate = false;
    double multipleScore = 1;
};

} // namespace bw
