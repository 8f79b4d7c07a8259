/*
 * Decides what becomes of a girl: she wanders, follows the one ahead of her, or leaves the world
 * by a drop, by a boy or when her life time runs out. update looks after her place and her end,
 * while updateLifeTime only counts down. A drop reaches enter_cage, which compares the bed with
 * her type and either scores her whole chain or loses her alone. Moving touches let a free girl
 * join the chain of the one being dragged.
 */
#include "action_scene/drag_game/monster.h"

#include "action_scene/geometry/gameutils.h"
#include "action_scene/ground/map_manager.h"
#include "action_scene/pools/pools.h"
#include "shell/log.h"

namespace bw {
namespace {

constexpr Size pick_up_box{80, 140};
constexpr Size join_box{60, 100};
constexpr double chain_gap = 50;
constexpr double bed_reach = 300;
// A girl of another type comes to no harm at this bed.
constexpr int harmless_bed = 3;

std::optional<int> bed_near(Vec2 point)
{
    // Beds count from 1 in the order of the map's list, and the first within reach wins, even if a
    // later one is nearer.
    for (int number = 1; const Vec2 bed : MapManager::getHomePoint()) {
        if (gameutils::is_point_in_circle(point, bed, bed_reach))
            return number;
        ++number;
    }
    return std::nullopt;
}

} // namespace

void Monster::take_props(const EntityProps& props)
{
    Draggable::take_props(props);
    multipleScore = props.multipleScore.value_or(multipleScore);
}

void Monster::on_enter_world()
{
    Draggable::on_enter_world();
    DragGame::current().controller->addGirl(shared_as<Monster>());
}

void Monster::on_leave_world()
{
    if (!in_world())
        return;
    Draggable::on_leave_world();
    isBeEate = false;
    DragGame::current().controller->removeGirl(shared_as<Monster>());
}

void Monster::update()
{
    if (getInstop() || !in_world())
        return;
    // Without a life time she never runs out of it.
    if (lifeTime && *lifeTime <= 0) {
        on_leave_world();
        show_bed(get_position());
        lose_a_life();
        return;
    }
    // Others see to her place in these cases: the boy who carries her, her own driver, or the
    // finger.
    if (isBeEate || driver().moving() || m_is_chosen())
        return;
    if (const auto leader = m_pre_ent.lock())
        follow(leader->get_position());
    else
        wander();
}

// She keeps her own side of the leader, or takes the nearest free one. Standing on the leader, her side is the right.
void Monster::follow(Vec2 leader)
{
    constexpr int turn_step = 30;
    isMoveByList = true;
    const double angle = gameutils::get_radian(leader, get_position());
    // Tries her own angle first and then turns to both sides by growing steps: from 90 degrees it
    // goes 90, 120, 60, 150, 30 and so on. If every place is blocked she stays where she is.
    for (int degrees = 0; degrees <= 180; degrees += turn_step) {
        for (const int turn : {degrees, -degrees}) {
            const Vec2 place =
                gameutils::get_fan_center_pos(leader, chain_gap, angle + gameutils::angle_to_radian(turn));
            if (!MapManager::isInTheBarrier(place)) {
                set_position(place);
                set_state(action_config::STATE_GARB);
                return;
            }
        }
    }
}

void Monster::updateLifeTime()
{
    // An empty life time compares as less than 0, so it is not dereferenced here. The count pauses
    // while she is held, carried or following.
    if (!getInstop() && lifeTime > 0 && !getisBeHoud() && !isBeEate && !get_pre_ent())
        --*lifeTime;
}

void Monster::enter_cage(int type, Vec2 point)
{
    const std::optional<int> bed = level_ && in_world() ? bed_near(point) : std::nullopt;
    // No bed in reach is an empty value, which equals no type. A girl of type 1 scores at bed 1,
    // is lost at bed 2 and stays in play at bed 3.
    if (bed == type) {
        score(point);
    } else if (bed && bed != harmless_bed) {
        play_sound("girl_bed");
        show_bed(point);
        dismiss();
        on_leave_world();
        lose_a_life();
    }
}

void Monster::score(Vec2 point)
{
    const auto player = DragGame::current().player;
    const int multiplier = player->getX();
    PopDamageManager::play_damage(point + head_height, multiplier);
    play_sound("girl_good_" + std::to_string(typeID));
    int count = 1;
    // The chain is cut before the followers leave, so none of them is sent off to scatter as the
    // others go.
    for (const auto& follower : cut_chain()) {
        // With a multiplier of 2 and two followers, the numbers shown are 2 for her, then 4 and 6,
        // and the count passed to addScore is 3.
        PopDamageManager::play_damage_above(*follower, multiplier * ++count);
        follower->on_leave_world();
    }
    on_leave_world();
    player->addScore(count, multipleScore);
    // Raised only after the score is added, so this drop counts with the old multiplier.
    player->setX(player->getX() + 1);
}

void Monster::jump_the_queue(Monster& girl)
{
    logf("girl {} joins the chain of girl {}", girl.m_id, m_id);
    play_sound("girl_list");
    Draggable::jump_the_queue(girl);
}

bool Monster::touch_began(Vec2 point)
{
    if (!can_be_picked_up(pick_up_box, point) || isBeEate)
        return false;
    play_sound("girl_hold");
    pick_up();
    return true;
}

void Monster::touch_moved(Vec2 point)
{
    Draggable::touch_moved(point);
    const auto leader = GET_CURRENT_SELECTED_ENTITY();
    const bool free_to_join = !m_is_chosen() && !get_pre_ent() && !isBeEate;
    // The types must match, so a held boy of type 3 gathers no girls of type 1 this way.
    if (leader && free_to_join && leader->getTypeID() == typeID && box_holds(join_box, point))
        leader->jump_the_queue(*this);
}

void Monster::setisBeEate(bool carried)
{
    if (carried)
        play_sound("girl_becach");
    isBeEate = carried;
}

} // namespace bw
