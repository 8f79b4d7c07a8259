// A boy. He chases the nearest girl and carries her off to a leave point, unless the player touches him first.
#pragma once

#include "action_scene/drag_game/draggable.h"

namespace bw {

class Boy final : public Draggable {
public:
    Boy() : Draggable(3) {}

    void on_enter_world() override;
    // Lets go of a girl whom he carries, and forgets one whom he chases.
    void on_leave_world() override;
    void update() override;
    // Chooses his target.
    void updateLifeTime() override;
    // Takes up his target if she is within reach.
    void cachGirl();

    void enter_cage(int /*type*/, Vec2 /*point*/) override {}
    void jump_the_queue(Monster& girl) override;
    bool touch_began(Vec2 point) override;
    void touch_ended(Vec2 point) override;

    // Whether he is carrying a girl.
    void setisEate(bool carrying) { isEate = carrying; }
    bool getisEate() const { return isEate; }

private:
    // Forgets one who has left the world.
    std::shared_ptr<Monster> current_target();
    void choose_target();
    void carry(Monster& girl);
    void let_go();

    bool isEate = false;
    std::weak_ptr<Monster> target;
};

} // namespace bw
