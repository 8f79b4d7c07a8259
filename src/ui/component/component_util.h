// Wraps a layout's labels and buttons, with their texts in the stored language.
#pragma once

#include "ui/component/buttons.h"
#include "ui/component/labels.h"

namespace bw {

// A folder with widgets of its own derives from it to add their factories.
class ComponentUtil {
public:
    static std::shared_ptr<ExtLabelFont> CreateLabelBMFont(LabelPtr widget, int text_id);
    static std::shared_ptr<LabelText> CreateLabelText(LabelPtr widget, int text_id);
    // Null for a missing widget.
    static std::shared_ptr<GUIbutton> createGUIbutton(ButtonPtr widget, Callback on_tap = {},
                                                      OptionalAction press_animation = {},
                                                      OptionalAction show_animation = {});
    static std::shared_ptr<Scale9GUIbutton> createScale9GUIbutton(ButtonPtr widget, Callback on_tap, int text_id,
                                                                  OptionalAction press_animation = {},
                                                                  OptionalAction show_animation = {});
};

} // namespace bw
