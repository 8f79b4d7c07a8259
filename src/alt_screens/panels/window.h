// The windows of UIManager: the classes they derive from, and what the manager asks of each.
#pragma once

#include "ui/widget_names.h"

#include <set>
#include <string>

namespace bw {

class BaseComponent {
public:
    BaseComponent() = default;
    virtual ~BaseComponent();
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    // Sends the view's touches to the three functions below, and enables them.
    void regist_touch_event();
    void set_touch_enabled(bool enabled) const;
    // These are for a derived class to fire.
    void set_click_event(Callback event) { _click_event = std::move(event); }
    void set_double_click_event(Callback event) { _double_click_event = std::move(event); }

    WidgetPtr view;

protected:
    // Each answers whether the component takes the touch. A cancelled touch counts as ended.
    virtual bool touch_began(Vec2 point) { return view->contains(point); }
    virtual bool touch_moved(Vec2 /*point*/) { return true; }
    virtual bool touch_ended(Vec2 /*point*/) { return true; }

    Callback _click_event;
    Callback _double_click_event;
};

class Window : public BaseComponent {};

class CardCollectionWin : public Window {};

enum class AppearType { left_panel = 1, right_panel = 2, centre_panel = 3, raised_on_touch = 4, centred = 5 };

// Its view stands on its bottom left corner and shows the texture, if there is one, as a nine-slice card.
class ManagedWindow : public Window {
public:
    ManagedWindow(std::string key, const std::string& texture, const Rect& box);

    const std::string& key() const { return key_; }
    void setPosition(Vec2 position) const { view->set_position(position); }
    float get_width() const { return view->size().width; }
    float get_height() const { return view->size().height; }

    // Told when the window comes on screen and when it is hidden.
    virtual void active(bool /*visible*/) {}
    // Slides to its resting place.
    virtual void move(Vec2 place, AppearType side);
    void setTouchBeganFun(Callback function) { on_touch_began_ = std::move(function); }
    // Leaves an empty view that takes no touches.
    virtual void destroy();

protected:
    bool touch_began(Vec2 point) override;

private:
    std::string key_;
    Callback on_touch_began_;
};

// The keys of the windows that have been made and not destroyed.
const std::set<std::string>& living_windows();
void UnRegisterWindow(const ManagedWindow& window);

} // namespace bw
