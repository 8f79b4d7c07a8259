// Wraps a layout's labels and buttons, with their texts in the stored language.
#pragma once

#include "ui/component/buttons.h"
#include "ui/component/labels.h"

namespace bw {

class ExtLabelTTF;
class ExtMenuItemImage;
class ExtScale9Sprite;
class ExtSimpleButton;
class ScrollBar;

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

    // The widgets of ui/script_widgets.
    static std::shared_ptr<ExtSimpleButton> createFastRed1();
    static std::shared_ptr<ExtScale9Sprite> createScale9Sprite1();
    static std::shared_ptr<ExtLabelTTF> CreateLabelTTF(std::string text, const std::string& font, float size,
                                                       Color color = {0, 0, 0}, Size dimensions = {100, 20});
    static std::shared_ptr<ExtMenuItemImage> createMenuItemImage(const std::string& normal, const std::string& selected,
                                                                 const std::string& disabled = {});
    static std::shared_ptr<ExtMenuItemImage> createMenuItemImageWithFrame(SpritePtr normal, SpritePtr selected,
                                                                          SpritePtr disabled = nullptr);
    static std::shared_ptr<ScrollBar> createScrollBar(ScrollViewPtr scroll_view);
};

} // namespace bw
