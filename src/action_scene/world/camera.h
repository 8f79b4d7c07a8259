// A view centre that trails a target inside a rectangle, and shakes. It moves no node: its users read its position.
#pragma once

#include "action_scene/world/world_object.h"

namespace bw {

class Camera {
public:
    using Target = std::shared_ptr<const WorldObject>;

    // Bounds the centre while it follows. Where a minimum exceeds its maximum, the minimum wins.
    void set_min_max_xy(Vec2 min, Vec2 max);

    Vec2 get_position() const { return m_position; }
    void set_position(Vec2 position) { m_position = position; }
    Vec2 get_offset() const { return m_offset; }
    void set_offset(Vec2 offset) { m_offset = offset; }
    Vec2 get_view_position() const { return m_position + m_offset; }
    float get_scale() const { return m_scale; }

    const Target& get_target() const { return m_target; }
    // A new target, or none, ends a move.
    void set_target(Target target);
    void stop_move();

    // The offset flips every `frequency` updates and loses that fraction. It is left as it is at the end.
    void shake(Vec2 offset, int frequency, float attenuation, int updates);
    void shaking();

    void update();

    // Only its y is added to the target's position.
    Vec2 m_target_offset{0, 0};
    // Without a target, the camera moves this far each update towards a goal that is above 0 in x and y.
    float m_move_speed = 0;
    Vec2 m_move_target{0, 0};

private:
    Vec2 clamped(Vec2 centre) const;
    void follow_target();
    void move_on();

    Vec2 min_{0, 0};
    Vec2 max_{0, 0};
    float m_scale = 1;
    Vec2 m_position{0, 0};
    Vec2 m_offset{0, 0};
    Target m_target;
    int m_shake_frequency = 0;
    float m_shake_attenuation = 0;
    int m_shake_duration = 0;
    int m_cur_frame = 0;
};

using CameraPtr = std::shared_ptr<Camera>;

class CameraManager {
public:
    static void init() { set_current_camera(nullptr); }
    // It does not become the current one.
    static CameraPtr create_camera() { return std::make_shared<Camera>(); }
    static void set_current_camera(CameraPtr camera);
    static CameraPtr get_current_camera();
    // For those who need one: a fault when there is none.
    static Camera& current();
};

// The world point under a point of the screen, through the current camera, rounded up to whole units.
Vec2 win_xy_2_position(Vec2 on_screen);

} // namespace bw
