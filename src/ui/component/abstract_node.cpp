/*
 * Passes position and anchor on to a view that may be absent, and turns each touch on it into a
 * call of the function set for its phase. The touch is answered with that phase's stored value,
 * whether or not a function is set.
 */
#include "ui/component/abstract_node.h"

#include "shell/log.h"

namespace bw {

void AbstractNode::setPosition(Vec2 position)
{
    if (view)
        view->set_position(position);
}

std::optional<Vec2> AbstractNode::getPosition() const
{
    return view ? std::optional(view->position()) : std::nullopt;
}

void AbstractNode::setAnchorPoint(Vec2 anchor)
{
    if (view)
        view->set_anchor(anchor);
}

void AbstractNode::registerScriptTapHandler()
{
    if (!view)
        return;
    print("self.view:registerScriptTapHandler++++++++++++++++");
    view->set_touch_handler([this](const Touch& touch) { return baseScriptTouchHandler(touch); });
}

void AbstractNode::raise_click()
{
    // The copy keeps the function alive while it runs, even if it destroys this widget and its
    // members.
    if (const ClickFun function = touch_click_fun)
        function(*this);
}

bool AbstractNode::baseScriptTouchHandler(const Touch& touch)
{
    print("baseScriptTouchHandler：", name_of(touch.phase), touch.point.x, touch.point.y);
    // By value, because the function may destroy this widget.
    const auto answer = [&](const TouchFun function, bool result) {
        if (function)
            function(*this, touch.point);
        // The result was copied before the call, so the widget is not read after it, and a return
        // value changed by the function counts from the next touch.
        return result;
    };
    switch (touch.phase) {
    case TouchPhase::began: return answer(touch_begin_fun, touch_begin_return);
    case TouchPhase::moved: return answer(touch_move_fun, touch_move_return);
    case TouchPhase::ended: return answer(touch_end_fun, touch_end_return);
    case TouchPhase::cancelled: return answer(touch_cancel_fun, touch_cancel_return);
    }
    return false;
}

} // namespace bw
