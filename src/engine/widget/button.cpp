#include "engine/widget/button.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The zoom is a damped spring that is stepped by the button itself, so that no action can stop or fight it.
constexpr float pressed_zoom = 0.9f;
// Taken at once, so that even the shortest tap is seen.
constexpr float first_give = 0.94f;
constexpr float stiffness = 0.3f;
constexpr float damping = 0.68f;
constexpr float at_rest = 0.001f;

} // namespace

void Button::restyle(DrawState& state) const
{
    if (!dim_picture_)
        Widget::restyle(state);
    if (zoom_ != 1)
        state.transform = state.transform * Affine::placing(size().centre(), {zoom_, zoom_}, 0, size().centre());
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    if (!bright() && dim_picture_)
        draw_like_own(dim_picture_, Rect::of(size()), renderer, state);
    else
        Widget::draw(renderer, state);
}

void Button::respond(const Touch& touch)
{
    if (!zooms_)
        return;
    pressed_ = touch.phase == TouchPhase::began || (touch.phase == TouchPhase::moved && contains(touch.point));
    if (touch.phase == TouchPhase::began)
        zoom_ = std::min(zoom_, first_give);
    set_updating(true);
}

void Button::update()
{
    const float target = pressed_ ? pressed_zoom : 1;
    zoom_speed_ = (zoom_speed_ + (target - zoom_) * stiffness) * damping;
    zoom_ += zoom_speed_;
    if (std::abs(target - zoom_) < at_rest && std::abs(zoom_speed_) < at_rest) {
        zoom_ = target;
        set_updating(false);
    }
}

void Button::on_enter()
{
    pressed_ = false;
    zoom_ = 1;
    zoom_speed_ = 0;
}

void CheckBox::draw(Renderer& renderer, const DrawState& state)
{
    Button::draw(renderer, state);
    if (selected_)
        draw_like_own(mark_, Rect::of(size()), renderer, state);
}

void CheckBox::respond(const Touch& touch)
{
    Button::respond(touch);
    if (touch.phase == TouchPhase::ended) {
        selected_ = !selected_;
        listener_(selected_);
    }
}

} // namespace engine
