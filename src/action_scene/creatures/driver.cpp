// The walking of a mobile creature, step by step.
#include "action_scene/creatures/hero.h"
#include "action_scene/geometry/gameutils.h"
#include "action_scene/ground/map_manager.h"
#include "engine/core/clock.h"

#include <cmath>

namespace bw {
namespace {

using gameutils::position_distance;

// A target nearer than this is reached.
constexpr double sc_mindis = 5;
// A path that goes on skips a first point nearer than this.
constexpr double skip_distance = 25;
constexpr double dragged_speed_factor = 45;
constexpr float probe_distance = 10;
constexpr float detour_distance = 64;
// Creatures within a band of this height are drawn in the same order.
constexpr float depth_band = 20;

// The lower in the world, the further in front.
int z_order_at(Vec2 position)
{
    // A bare cast would round -0.5 to 0 and merge the bands on either side of the top edge; floor
    // keeps them apart. A creature 30 below the top gets floor(1.5) = 1, one 50 below gets 2.
    return static_cast<int>(std::floor((screen_size.height - position.y) / depth_band));
}

std::optional<Vec2> detour_from(Vec2 position)
{
    constexpr Vec2 by_preference[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    for (const Vec2 heading : by_preference) {
        // Only the point 10 units away is tested, though the detour aims 64 away; a barrier
        // further along is met by the later steps.
        if (!MapManager::isInTheBarrier(position + heading * probe_distance))
            return position + heading * detour_distance;
    }
    return std::nullopt;
}

} // namespace

MobileCreature::Driver::Driver(MobileCreature& owner) : m_owner(&owner)
{
    m_timer.start(0, [this](double) { update(); });
}

void MobileCreature::Driver::destroy()
{
    // set_out, stop and update all test for the owner, so a driver that is kept after this call
    // still takes orders but no longer touches the creature.
    m_owner = nullptr;
    m_timer.stop();
}

void MobileCreature::Driver::move_by_piexl_path(Path points)
{
    if (set_out(std::move(points), action_config::STATE_WALK))
        m_owner->face_target(m_path.front());
}

void MobileCreature::Driver::move_by_touch_path(Path points)
{
    set_out(std::move(points), action_config::STATE_GARB);
}

bool MobileCreature::Driver::set_out(Path points, std::string_view state)
{
    if (!m_owner || points.empty())
        return false;
    // A lone point is kept however near it is, since dropping it would leave no path. A first
    // point 20 away goes only if another follows it.
    if (points.size() > 1 && position_distance(m_owner->get_position(), points.front()) < skip_distance)
        points.erase(points.begin());
    m_owner->set_state(state);
    m_moving = true;
    m_path = std::move(points);
    return true;
}

void MobileCreature::Driver::stop()
{
    m_path.clear();
    m_moving = false;
    if (!m_owner)
        return;
    // A hero in the middle of a combo loses his path but keeps his state, since standing would
    // replace the animation of the blow.
    if (auto* avatar = m_owner->m_entity_type == "PlayerAvatar" ? dynamic_cast<Hero*>(m_owner) : nullptr) {
        avatar->is_rolling = false;
        if (avatar->in_lianji)
            return;
    }
    m_owner->set_state(action_config::STATE_STAND);
}

// False when that was the end of the path.
bool MobileCreature::Driver::pass_reached_target()
{
    if (position_distance(m_owner->get_position(), m_path.front()) >= sc_mindis)
        return true;
    m_path.erase(m_path.begin());
    if (m_path.empty())
        stop();
    else
        m_owner->face_target(m_path.front());
    return m_moving;
}

void MobileCreature::Driver::update()
{
    if (!m_owner || m_owner->getInstop() || m_path.empty())
        return;
    const Vec2 here = m_owner->get_position();
    if (const SpritePtr sprite = m_owner->get_real_sprite())
        sprite->set_z_order(z_order_at(here));
    if (!pass_reached_target())
        return;
    Vec2 target = m_path.front();
    const double distance = position_distance(here, target);
    // Two equal points in a row end up here, and the next update passes the second one as reached.
    if (distance == 0)
        return;

    const bool dragged = m_owner->getisBeHoud() || m_owner->isMoveByList;
    const double stride = m_owner->m_speed / engine::steps_per_second * (dragged ? dragged_speed_factor : 1);
    // A stride that would overshoot lands on the target itself. With a stride of 2 and a target 10
    // away, the creature covers 0.2 of the way.
    const Vec2 next = stride >= distance ? target : here + (target - here) * static_cast<float>(stride / distance);
    // At a barrier the creature stays put for this step and only its target may change; one that
    // is held keeps its target and gets no detour.
    if (!MapManager::isInTheBarrier(next))
        m_owner->set_position(next);
    else if (!m_owner->getisBeHoud())
        target = detour_from(here).value_or(target);

    // move clears the held flag, so a held creature has to take the other call. Either one
    // replaces the whole path with this single target.
    if (dragged)
        m_owner->move_by_touch(target);
    else
        m_owner->move(target);
}

} // namespace bw
