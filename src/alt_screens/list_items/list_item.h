// The base of the list items and the carousel's cards. By default an item takes no taps itself; only its buttons do.
#pragma once

#include "ui/script_widgets/menu_buttons.h"
#include "ui/widget_names.h"

namespace bw {

class ListItem : public AbstractNode {
public:
    void setScaleXY(float scale) const { view->set_scale(scale); }
    // For an item that changes with its place in a moving list.
    virtual void setViewPosition(Vec2 /*position*/) const {}
    void registerScriptTapHandler() override {}
    virtual void unregisterScriptTapHandler() const {}

protected:
    static constexpr Color ink{138, 77, 28};

    explicit ListItem(NodePtr background) { view = std::move(background); }

    // Each of these adds a part to the view, centred on the position or in the box, and names it.
    SpritePtr add_picture(const char* name, const std::string& path, Vec2 position) const;
    // In the system font. It shrinks to fit the box.
    LabelPtr add_text(const char* name, std::string text, float size, const Rect& box,
                      engine::Align align = engine::Align::centre, Color color = ink) const;
    // An outlined text from the left of the box, no wider than it.
    NodePtr add_outlined_text(const char* name, std::string text, float size, const Rect& box, Color color) const;
    LabelPtr add_number(const char* name, std::string digits, const std::string& font, const Rect& box) const;
    ExtMenuItemImagePtr add_button(const char* name, const std::string& normal, const std::string& selected,
                                   Vec2 position) const;
    void add_part(const char* name, const NodePtr& part, Vec2 position) const;
};

} // namespace bw
