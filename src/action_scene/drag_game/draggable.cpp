/*
 * Lets a finger pick up, drag and drop creatures, and keeps the chain of girls behind one of them.
 * Two timers and a touch listener run from entering the world to leaving it, and call update,
 * updateLifeTime and the touch methods. A single selection for the run says who is being dragged:
 * pick_up sets it, and touch_ended has the drop judged before giving it up. The chain is linked
 * both ways by weak pointers, m_next_ent to the one behind and m_pre_ent to the one ahead, so both
 * sides of a link must change together.
 */
#include "action_scene/drag_game/draggable.h"

#include "action_scene/drag_game/monster.h"
#include "action_scene/pools/pools.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/log.h"

namespace bw {
namespace {

// The far corners of the areas that a wanderer and a released follower walk to.
constexpr glm::ivec2 wander_area{1200, 640};
constexpr glm::ivec2 scatter_area{800, 450};
constexpr Vec2 bed_rise{0, 30};
constexpr double bed_speed = 6;

// Held weakly, so the selection keeps no creature alive, and one that has been destroyed reads as
// no selection.
struct Selection {
    std::weak_ptr<Draggable> CURRENT_SELECTED_ENTITY;
};

Vec2 random_point(glm::ivec2 area)
{
    return {engine::rng().between(0, area.x), engine::rng().between(0, area.y)};
}

JingConfig record_of(int type)
{
    const auto& records = DragGame::current().jingConfigs;
    engine::require(records.contains(type), "the drag game has no record of this creature type");
    return records.at(type);
}

} // namespace

void SET_CURRENT_SELECTED_ENTITY(const std::shared_ptr<Draggable>& entity)
{
    // An entity outside the world counts as none, so passing one clears the selection.
    const auto chosen = entity && entity->in_world() ? entity : nullptr;
    engine::run_state<Selection>().CURRENT_SELECTED_ENTITY = chosen;
    if (chosen)
        chosen->driver().stop();
    print("selected entity:", chosen ? std::to_string(chosen->m_id) : "none");
}

std::shared_ptr<Draggable> GET_CURRENT_SELECTED_ENTITY()
{
    return engine::run_state<Selection>().CURRENT_SELECTED_ENTITY.lock();
}

// Each callback holds on to the creature, because the game's owner may destroy it from inside.
Draggable::Draggable(int type)
    : typeID(type), m_monsterCF(record_of(type)),
      touch([this](const Touch& event) { shared_as<Draggable>()->on_touch(event); })
{
    setSpeed(m_monsterCF.speed);
}

void Draggable::take_props(const EntityProps& props)
{
    MobileCreature::take_props(props);
    typeID = props.typeID.value_or(typeID);
    if (props.lifeTime)
        lifeTime = props.lifeTime;
}

void Draggable::on_enter_world()
{
    const DragGame& game = DragGame::current();
    // A level without a record leaves level_ empty: a drop then does nothing for a girl, and a boy
    // who carries one faults.
    const auto level = game.data_fubenConfigs.find(game.controller->getFubenID());
    level_ = level != game.data_fubenConfigs.end() ? std::optional(level->second) : std::nullopt;

    MobileCreature::on_enter_world();
    build_model();
    // Called directly, since set_state returns early when the state is unchanged and would play
    // nothing on the new model of a creature that already stands.
    update_animation();
    m_timer.start(0, [this](double) { shared_as<Draggable>()->update(); });
    mLife_timer.start(1, [this](double) { shared_as<Draggable>()->updateLifeTime(); });
    instop = false;
    GameListener::add_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch);
}

void Draggable::on_leave_world()
{
    MobileCreature::on_leave_world();
    m_timer.stop();
    mLife_timer.stop();
    GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch);
    if (m_is_chosen())
        SET_CURRENT_SELECTED_ENTITY(nullptr);
    setisBeHoud(false);
    leave_chain();
}

// A chain closes up behind a follower, and breaks up behind its leader.
void Draggable::leave_chain()
{
    // In a chain A, B, C where B leaves, A's next becomes C, C's previous becomes A, and B keeps
    // no link. If A leaves, it has no one ahead, so B and C scatter.
    const auto ahead = std::exchange(m_pre_ent, {}).lock();
    if (!ahead) {
        dismiss();
        return;
    }
    isMoveByList = false;
    ahead->m_next_ent = std::exchange(m_next_ent, {});
    if (const auto behind = ahead->m_next_ent.lock())
        behind->m_pre_ent = ahead;
}

void Draggable::jump_the_queue(Monster& girl)
{
    // One who is in this chain already would close it to a ring.
    auto first = shared_as<Draggable>();
    while (const auto ahead = first->m_pre_ent.lock())
        first = ahead;
    // A girl with someone ahead of her is in a chain already. One with nobody ahead can be in this
    // chain only as its head, so comparing her with the first is enough to rule out a ring.
    if (!in_world() || !girl.in_world() || girl.get_pre_ent() || first.get() == &girl)
        return;

    auto last = shared_as<Draggable>();
    while (const auto behind = last->m_next_ent.lock())
        last = behind;
    last->m_next_ent = girl.shared_as<Monster>();
    girl.m_pre_ent = last;
    // Monster::update returns early while the driver is moving, so her old walk has to end before
    // she starts to follow.
    girl.driver().stop();
}

Draggable::Girls Draggable::cut_chain()
{
    Girls followers;
    // Each turn takes the link out of the girl it leaves, so no forward link remains. The shared
    // pointers in the list keep the girls alive once the chain is cut.
    for (auto girl = std::exchange(m_next_ent, {}).lock(); girl; girl = std::exchange(girl->m_next_ent, {}).lock()) {
        girl->m_pre_ent.reset();
        girl->isMoveByList = false;
        followers.push_back(girl);
    }
    return followers;
}

void Draggable::dismiss()
{
    // The chain is cut before anyone moves; with isMoveByList cleared, the girls walk off at their
    // own speed and not at the dragged one.
    for (const auto& girl : cut_chain())
        girl->move(random_point(scatter_area));
}

bool Draggable::on_touch(const Touch& event)
{
    switch (event.phase) {
    case TouchPhase::began: return touch_began(event.point);
    case TouchPhase::moved: touch_moved(event.point); break;
    case TouchPhase::ended: touch_ended(event.point); break;
    case TouchPhase::cancelled: break;
    }
    return false;
}

void Draggable::touch_moved(Vec2 point)
{
    // The listener hears the touches meant for others too, so only the chosen creature follows the
    // finger.
    if (m_is_chosen())
        move_by_touch(point);
}

void Draggable::touch_ended(Vec2 /*point*/)
{
    // Judged while the selection still stands. A drop that scores or loses the girl takes her out
    // of the world, which clears the selection, and the test below then returns.
    if (getisBeHoud())
        enter_cage(typeID, get_position());
    if (!m_is_chosen())
        return;
    SET_CURRENT_SELECTED_ENTITY(nullptr);
    setisBeHoud(false);
    dismiss();
}

bool Draggable::box_holds(Size box, Vec2 point) const
{
    // The position is the middle of the bottom edge. A box of 140 by 150 at (300, 100) spans x
    // from 230 to 370 and y from 100 to 250.
    return Rect{get_position().x - box.width / 2, get_position().y, box.width, box.height}.contains(point);
}

bool Draggable::can_be_picked_up(Size box, Vec2 point) const
{
    // Requiring an empty selection keeps a second creature under the same finger from being picked
    // up as well.
    return in_world() && !GET_CURRENT_SELECTED_ENTITY() && box_holds(box, point);
}

void Draggable::pick_up()
{
    SET_CURRENT_SELECTED_ENTITY(shared_as<Draggable>());
    setisBeHoud(true);
}

void Draggable::wander()
{
    move(random_point(wander_area));
}

void Draggable::show_bed(Vec2 point)
{
    BulletBedManager::flyto(point + head_height, point + head_height + bed_rise, bed_speed, true);
}

void Draggable::lose_a_life()
{
    const auto player = DragGame::current().player;
    player->setLife(player->getLife() - 1);
    player->setX(player->getX() - 1);
}

void Draggable::play_sound(const std::string& name)
{
    if (GameManager::getEffSongState())
        AudioManager::playEffect("sounds/" + name + ".mp3");
}

} // namespace bw
