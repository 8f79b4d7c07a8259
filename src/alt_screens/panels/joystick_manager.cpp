/*
 * Turns touches on the stick's base into a direction and a knob position, both kept in the run's
 * state. Touches pass through follow to push_knob, which writes the two together, so that they
 * agree; direction() then just reads the result.
 */
#include "alt_screens/panels/joystick_manager.h"

#include "engine/core/run_state.h"

#include <glm/geometric.hpp>

namespace bw {
namespace {

constexpr float margin = 130;
constexpr float reach = 56;

struct State {
    OwnedNode<Sprite> base;
    SpritePtr knob;
    Vec2 direction{0, 0};
};

State& state()
{
    return engine::run_state<State>();
}

void push_knob(Vec2 offset)
{
    State& stick = state();
    // Dividing by at least 56 avoids a division by zero and caps the length: an offset of 28 gives
    // 0.5, and one of 112 gives 1, with the knob 56 from the centre.
    stick.direction = offset / std::max(glm::length(offset), reach);
    stick.knob->set_position(stick.base->size().centre() + stick.direction * reach);
}

bool follow(const Touch& touch)
{
    const Sprite& base = *state().base;
    // Only the start of a touch must lie on the base; a later move may leave it.
    if (touch.phase == TouchPhase::began && !base.contains(touch.point))
        return false;
    const bool held = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    push_knob(held ? base.to_local(touch.point) - base.size().centre() : Vec2{0, 0});
    return true;
}

} // namespace

void JoystickManager::init(Node& root, Corner corner)
{
    State& stick = state();
    stick.base = root.add<Sprite>("CUI/panels/stick_base.png");
    stick.base->set_position({corner == Corner::left ? margin : screen_size.width - margin, margin});
    stick.base->set_touch_handler(follow);
    stick.knob = stick.base->add<Sprite>("CUI/kit/round_blue.png");
    push_knob({0, 0});
    set_visible(false);
}

void JoystickManager::set_visible(bool visible)
{
    if (state().base)
        state().base->set_visible(visible);
}

Vec2 JoystickManager::direction()
{
    return state().direction;
}

} // namespace bw
