// The reduced button wrapper: no badge, no halo, no tints and no zoom under the finger.
#pragma once

#include "ui/component/buttons.h"

namespace bw::activityButton {

class GUIbutton final : public BareButtonWrapper {
public:
    explicit GUIbutton(ButtonPtr widget) : BareButtonWrapper(std::move(widget), "GUIbutton")
    {
        button->set_pressed_zoom(false);
    }

    static std::shared_ptr<GUIbutton> create(ButtonPtr widget, Callback on_tap = {},
                                             OptionalAction press_animation = {}, OptionalAction show_animation = {})
    {
        auto wrapper = std::make_shared<GUIbutton>(std::move(widget));
        wrapper->wire(std::move(on_tap), std::move(press_animation), std::move(show_animation));
        return wrapper;
    }
};

} // namespace bw::activityButton
