// What girls and boys share: they wander, a finger picks up one of them at a time, and girls chain up behind that one.
#pragma once

#include "action_scene/creatures/mobile_creature.h"
#include "action_scene/drag_game/drag_game.h"
#include "shell/game_listener.h"

namespace bw {

class Draggable;

// Stops the chosen one. One who has left the world cannot be chosen.
void SET_CURRENT_SELECTED_ENTITY(const std::shared_ptr<Draggable>& entity);
std::shared_ptr<Draggable> GET_CURRENT_SELECTED_ENTITY();

class Draggable : public MobileCreature {
public:
    void take_props(const EntityProps& props) override;
    void on_enter_world() override;
    // Also gives up the selection and its place in a chain.
    void on_leave_world() override;

    // While it is stopped nothing of it moves or counts, but touches still act.
    void Instop() { instop = true; }
    void continue_() { instop = false; }
    bool getInstop() const override { return instop; }

    void setTypeID(int type) { typeID = type; }
    int getTypeID() const { return typeID; }
    // In seconds.
    void setLifeTime(int seconds) { lifeTime = seconds; }
    bool m_is_chosen() const { return GET_CURRENT_SELECTED_ENTITY().get() == this; }

    // Called once a second.
    virtual void updateLifeTime() = 0;
    // Judges a drop at that point.
    virtual void enter_cage(int type, Vec2 point) = 0;

    // Appends the girl, and any who follow her, to this one's chain.
    virtual void jump_the_queue(Monster& girl);
    // Lets all who follow this one scatter.
    void dismiss();

    // True when a beginning touch picks it up. A cancelled touch is ignored, so the next one carries on from it.
    bool on_touch(const Touch& event);
    virtual bool touch_began(Vec2 point) = 0;
    virtual void touch_moved(Vec2 point);
    virtual void touch_ended(Vec2 point);

protected:
    using Girls = std::vector<std::shared_ptr<Monster>>;

    // Takes the record of that type, and its speed.
    explicit Draggable(int type);

    // Boxes stand on the creature's feet.
    bool box_holds(Size box, Vec2 point) const;
    bool can_be_picked_up(Size box, Vec2 point) const;
    void pick_up();
    void wander();

    // Cuts every link behind this one, and gives those who followed, in order.
    Girls cut_chain();

    static void show_bed(Vec2 point);
    static void lose_a_life();
    static void play_sound(const std::string& name);

    int typeID;
    std::optional<int> lifeTime;
    JingConfig m_monsterCF;
    // The level's record as it was on entering the world, if there is one.
    std::optional<DragLevel> level_;
    std::weak_ptr<Draggable> m_pre_ent;

private:
    void leave_chain();

    std::weak_ptr<Monster> m_next_ent;
    bool instop = false;
    timer m_timer;
    timer mLife_timer;
    Listener touch;
};

} // namespace bw
