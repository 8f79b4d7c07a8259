/*
 * Runs a boy's chase on two timers. Once a second updateLifeTime picks a girl and sends him to
 * where she stands at that moment; the quicker update catches her when she is near and then
 * carries her to the closest leave point. The target and isEate hold the progress between calls,
 * and current_target clears both once the girl is gone, so it has to run before isEate is relied
 * on. Reaching the exit takes both out of the world, while a touch makes him let go of her.
 */
#include "action_scene/drag_game/boy.h"

#include "action_scene/drag_game/monster.h"
#include "action_scene/geometry/gameutils.h"
#include "engine/core/fault.h"
#include "shell/log.h"

#include <algorithm>

namespace bw {
namespace {

using gameutils::position_distance;

constexpr Size pick_up_box{140, 150};
constexpr double held_speed = 50;
constexpr double catch_reach = 40;
constexpr double leave_reach = 20;
constexpr Vec2 carry_height{0, 70};

} // namespace

void Boy::on_enter_world()
{
    Draggable::on_enter_world();
    DragGame::current().controller->addBoy(shared_as<Boy>());
}

void Boy::on_leave_world()
{
    if (!in_world())
        return;
    let_go();
    // Only after let_go, which finds the carried girl through this pointer.
    target.reset();
    Draggable::on_leave_world();
    DragGame::current().controller->removeBoy(shared_as<Boy>());
}

std::shared_ptr<Monster> Boy::current_target()
{
    if (auto girl = target.lock(); girl && girl->in_world())
        return girl;
    target.reset();
    // Cleared together with the target, because update and updateLifeTime dereference the girl
    // whenever isEate is set.
    isEate = false;
    return nullptr;
}

void Boy::updateLifeTime()
{
    if (getInstop() || !in_world())
        return;
    const auto girl = current_target();
    if (!getisBeHoud() && !isEate)
        choose_target();
    // Tested first because setisBeEate(true) plays a sound, which would otherwise repeat every
    // second.
    if (isEate && !girl->getisBeEate())
        girl->setisBeEate(true);
}

// The first girl is a candidate even while another boy carries her.
void Boy::choose_target()
{
    const auto distance_to = [&](const auto& girl) { return position_distance(get_position(), girl->get_position()); };
    std::shared_ptr<Monster> nearest;
    for (const auto& girl : DragGame::current().controller->getGirlList()) {
        if (girl->in_world() && (!nearest || (distance_to(girl) < distance_to(nearest) && !girl->getisBeEate())))
            nearest = girl;
    }
    if (!nearest)
        return;
    move(nearest->get_position());
    target = nearest;
}

void Boy::update()
{
    if (getInstop() || !in_world())
        return;
    const auto girl = current_target();
    // A girl who is held by the player, carried by a boy or following in a chain cannot be caught,
    // and a boy who is held catches no one.
    if (girl && !girl->getisBeEate() && !getisBeHoud() && !girl->getisBeHoud() && !girl->get_pre_ent())
        cachGirl();
    if (isEate)
        carry(*girl);
    else if (!driver().moving() && !m_is_chosen())
        wander();
}

void Boy::cachGirl()
{
    const auto girl = current_target();
    if (!girl || position_distance(get_position(), girl->get_position()) > catch_reach)
        return;
    isEate = true;
    girl->setisBeEate(true);
}

void Boy::carry(Monster& girl)
{
    engine::require(level_ && !level_->leavePoint.empty(), "a level with boys needs a leave point");
    const Vec2 here = get_position();
    girl.set_position(here + carry_height);
    const Vec2 exit =
        std::ranges::min(level_->leavePoint, {}, [&](Vec2 point) { return position_distance(here, point); });
    move(exit);
    if (position_distance(here, exit) >= leave_reach)
        return;
    // She leaves first, so that let_go, called as the boy leaves, finds no girl to set free. The
    // caller's shared pointer keeps her alive until then.
    girl.on_leave_world();
    show_bed(here);
    lose_a_life();
    on_leave_world();
}

void Boy::let_go()
{
    const auto girl = current_target();
    if (!isEate || !girl->getisBeEate())
        return;
    isEate = false;
    girl->setisBeEate(false);
    girl->dismiss();
}

void Boy::jump_the_queue(Monster& girl)
{
    logf("girl {} joins the chain of boy {}", girl.m_id, m_id);
    Draggable::jump_the_queue(girl);
}

bool Boy::touch_began(Vec2 point)
{
    if (!can_be_picked_up(pick_up_box, point))
        return false;
    let_go();
    pick_up();
    // The driver multiplies the speed of a held creature by 45, so he follows the finger at 50 *
    // 45 = 2250 units a second, whatever his record says.
    setSpeed(held_speed);
    return true;
}

void Boy::touch_ended(Vec2 point)
{
    // Restored at the end of any touch, even one that did not hold him, which also covers a hold
    // whose touch was cancelled.
    setSpeed(m_monsterCF.speed);
    Draggable::touch_ended(point);
}

} // namespace bw
