// What layouts are made of: a box with a colour or a picture, anchored at its centre, that can take touches.
#pragma once

#include "engine/scene/sprite.h"

#include <functional>

namespace engine {

class Widget : public Sprite {
public:
    using TouchListener = std::function<void(TouchPhase)>;

    using Sprite::Sprite;

    // A touchable widget takes the touches that begin in its box and so keeps them from whatever lies beneath.
    bool touch_enabled() const { return touch_enabled_; }
    void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
    // A disabled widget is neither drawn nor touched.
    bool enabled() const { return visible(); }
    void set_enabled(bool enabled) { set_visible(enabled); }
    // One that is not bright is drawn darker, with its children.
    bool bright() const { return bright_; }
    void set_bright(bool bright) { bright_ = bright; }
    // Fills the box, behind the picture.
    void set_background(Color color) { background_ = color; }

    // A touch that is lifted outside the box is reported as cancelled.
    void set_touch_listener(TouchListener listener) { listener_.call = std::move(listener); }
    // A listener for the touches that end.
    void on_tap(std::function<void()> handler);

    bool wants_touches() const override { return touch_enabled_ || Node::wants_touches(); }
    bool on_touch(const Touch& touch) override;
    bool covers(Vec2 on_screen) const override { return touch_enabled_ && contains(on_screen); }

protected:
    // A callback that a clone does not inherit.
    template <class Function>
    struct Uncopied {
        Uncopied() = default;
        Uncopied(const Uncopied&) {}
        Uncopied& operator=(const Uncopied&) = delete;

        // Through a copy, because the callback may replace itself.
        template <class... Args>
        void operator()(Args... args) const
        {
            if (const Function function = call)
                function(args...);
        }

        Function call;
    };

    NodePtr copy() const override { return std::make_shared<Widget>(*this); }
    void restyle(DrawState& state) const override;
    void draw(Renderer& renderer, const DrawState& state) override;
    // Hears each phase of a touch that the widget has taken, before the listener does.
    virtual void respond(const Touch&) {}

private:
    bool touch_enabled_ = false;
    bool bright_ = true;
    Color background_{0, 0, 0, 0};
    Uncopied<TouchListener> listener_;
};

using WidgetPtr = std::shared_ptr<Widget>;

} // namespace engine
