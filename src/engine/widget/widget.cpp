/*
 * Passes touches on to a widget's respond and then to its listener, and adds the background and
 * the dimming to what a sprite draws.
 */
#include "engine/widget/widget.h"

namespace engine {
namespace {

constexpr Color dimmed{150, 140, 155};

} // namespace

void Widget::on_tap(std::function<void()> handler)
{
    // Takes the only listener slot, so it replaces what set_touch_listener has set, and the other
    // way round.
    set_touch_listener([handler = std::move(handler)](TouchPhase phase) {
        if (phase == TouchPhase::ended && handler)
            handler();
    });
}

bool Widget::on_touch(const Touch& touch)
{
    // When Node itself wants touches, neither respond nor the listener hears of them.
    if (Node::wants_touches())
        return Node::on_touch(touch);
    Touch told = touch;
    if (!covers(touch.point)) {
        if (touch.phase == TouchPhase::began)
            return false;
        if (touch.phase == TouchPhase::ended)
            told.phase = TouchPhase::cancelled;
    }
    respond(told);
    listener_(told.phase);
    return true;
}

void Widget::restyle(DrawState& state) const
{
    if (!bright_)
        state.color = state.color * dimmed;
}

void Widget::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fill(Rect::of(size()), background_, state);
    Sprite::draw(renderer, state);
}

} // namespace engine
