// The base of the widgets that are put together in code: a view, and what its touches call and answer.
#pragma once

#include "shell/engine_names.h"

#include <optional>

namespace bw {

class AbstractNode {
public:
    using TouchFun = std::function<void(AbstractNode& widget, Vec2 point)>;
    using ClickFun = std::function<void(AbstractNode& widget)>;

    AbstractNode() = default;
    virtual ~AbstractNode() = default;
    AbstractNode(const AbstractNode&) = delete;
    AbstractNode& operator=(const AbstractNode&) = delete;

    static std::shared_ptr<AbstractNode> create() { return std::make_shared<AbstractNode>(); }

    void setTouchBeganFun(TouchFun function) { touch_begin_fun = std::move(function); }
    void setTouchBeganReturnValue(bool value) { touch_begin_return = value; }
    void setTouchMovedFun(TouchFun function) { touch_move_fun = std::move(function); }
    void setTouchMovedReturnValue(bool value) { touch_move_return = value; }
    void setTouchEndedFun(TouchFun function) { touch_end_fun = std::move(function); }
    void setTouchEndedReturnValue(bool value) { touch_end_return = value; }
    void setTouchCancelFun(TouchFun function) { touch_cancel_fun = std::move(function); }
    void setTouchCancelReturnValue(bool value) { touch_cancel_return = value; }
    virtual void setTouchClickFun(ClickFun function) { touch_click_fun = std::move(function); }
    void setTouchClickReturnValue(bool value) { touch_click_return = value; }
    void setTouchDoubleClickFun(Callback function) { touch_double_click_fun = std::move(function); }
    void setTouchDoubleClickReturnValue(bool value) { touch_double_click_return = value; }

    virtual void setPosition(Vec2 position);
    virtual std::optional<Vec2> getPosition() const;
    virtual void setAnchorPoint(Vec2 anchor);

    // Sends the view's touches to the four functions for their phases; the clicks are for subclasses to raise.
    virtual void registerScriptTapHandler();

    // It leaves the scene with this object.
    OwnedNode<> view;

protected:
    // Calls touch_click_fun, which may destroy this widget.
    void raise_click();

    TouchFun touch_begin_fun;
    TouchFun touch_move_fun;
    TouchFun touch_end_fun;
    TouchFun touch_cancel_fun;
    ClickFun touch_click_fun;
    Callback touch_double_click_fun;
    bool touch_begin_return = true;
    bool touch_move_return = true;
    bool touch_end_return = true;
    bool touch_cancel_return = true;
    bool touch_click_return = true;
    bool touch_double_click_return = true;

private:
    bool baseScriptTouchHandler(const Touch& touch);
};

} // namespace bw
