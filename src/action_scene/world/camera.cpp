/*
 * Works out where the view is centred. Each update steps the shake, which changes only the offset,
 * and then follows the target or, without one, moves at a fixed speed towards m_move_target.
 * Following picks the nearest goal that keeps the target in the dead zone, bounds it, and then
 * rests, glides or jumps by the distance. The current camera lives in the run state.
 */
#include "action_scene/world/camera.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bw {
namespace {

// How far the target may stray from the centre before the camera wants to move.
constexpr Vec2 dead_zone{30, 10};
// With its goal no further than the first, the camera rests; from the second on, it jumps.
constexpr float rest_distance = 20;
constexpr float jump_distance = 200;
constexpr float share_of_each_step = 0.15f;

struct State {
    CameraPtr cur_camera;
};

bool above_zero(Vec2 point)
{
    return point.x > 0 && point.y > 0;
}

} // namespace

void Camera::set_min_max_xy(Vec2 min, Vec2 max)
{
    min_ = min;
    max_ = max;
}

void Camera::set_target(Target target)
{
    if (target == m_target)
        return;
    stop_move();
    m_target = std::move(target);
}

void Camera::stop_move()
{
    m_move_speed = 0;
    // {0, 0} stands for no move, as update only moves towards a goal above zero.
    m_move_target = {0, 0};
}

void Camera::shake(Vec2 offset, int frequency, float attenuation, int updates)
{
    m_offset = offset;
    m_shake_frequency = frequency;
    m_shake_attenuation = attenuation;
    m_shake_duration = updates;
    m_cur_frame = 0;
}

void Camera::shaking()
{
    // The shake also ends early, once both parts of the offset are within 1.
    const bool faded = std::abs(m_offset.x) <= 1 && std::abs(m_offset.y) <= 1;
    if (m_shake_frequency == 0 || m_shake_attenuation == 0 || faded || m_shake_duration <= 0)
        return;
    --m_shake_duration;
    // With an attenuation of 0.05 the factor is -0.95, so 8 becomes -7.6 and then 7.22. At a
    // frequency of 3, ten updates flip it at frames 0, 3, 6 and 9.
    if (m_cur_frame++ % m_shake_frequency == 0)
        m_offset *= m_shake_attenuation - 1;
}

void Camera::update()
{
    shaking();
    if (m_target)
        follow_target();
    else if (above_zero(m_move_target))
        move_on();
}

Vec2 Camera::clamped(Vec2 centre) const
{
    return glm::max(glm::min(centre, max_), min_);
}

void Camera::follow_target()
{
    const Vec2 target = m_target->get_position() + Vec2{0, m_target_offset.y};
    // With the camera at x 0 and the target at 100, the goal is 70; the glide below then covers
    // 10.5 of it, if the bounds allow.
    const Vec2 goal = clamped(glm::clamp(m_position, target - dead_zone, target + dead_zone));
    const float distance = glm::distance(m_position, goal);
    if (distance >= jump_distance)
        set_position(goal);
    else if (distance > rest_distance)
        set_position(clamped(m_position + (goal - m_position) * share_of_each_step));
}

void Camera::move_on()
{
    const Vec2 way = m_move_target - m_position;
    // The move ends up to one step short of its goal. A way of no length also stops here, before
    // normalize could divide by zero.
    if (m_move_speed >= glm::length(way))
        stop_move();
    else if (const Vec2 next = m_position + glm::normalize(way) * m_move_speed; above_zero(next))
        set_position(next);
}

void CameraManager::set_current_camera(CameraPtr camera)
{
    engine::run_state<State>().cur_camera = std::move(camera);
}

CameraPtr CameraManager::get_current_camera()
{
    return engine::run_state<State>().cur_camera;
}

Camera& CameraManager::current()
{
    engine::require(get_current_camera() != nullptr, "there is no current camera");
    return *get_current_camera();
}

Vec2 win_xy_2_position(Vec2 on_screen)
{
    const Camera& camera = CameraManager::current();
    // The distance from the screen's centre shrinks with the scale: 100 units at a scale of 2 are
    // 50 in the world. The view position includes the shake.
    return glm::ceil(camera.get_view_position() + (on_screen - screen_centre) / camera.get_scale());
}

} // namespace bw
