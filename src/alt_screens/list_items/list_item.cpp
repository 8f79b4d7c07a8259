/*
 * Makes the parts of list items and hangs them on the item's view. The helpers differ in the node
 * they make, but they all end in add_part, which names, places and attaches it. Boxes are turned
 * into their centres, because parts are placed by their middle. The caller gets the part back for
 * later changes.
 */
#include "alt_screens/list_items/list_item.h"

#include "ui/component/component_util.h"
#include "ui/script_widgets/ext_label_ttf.h"

#include <algorithm>

namespace bw {

void ListItem::add_part(const char* name, const NodePtr& part, Vec2 position) const
{
    part->set_name(name);
    part->set_position(position);
    view->add_child(part);
}

SpritePtr ListItem::add_picture(const char* name, const std::string& path, Vec2 position) const
{
    auto sprite = std::make_shared<Sprite>(path);
    add_part(name, sprite, position);
    return sprite;
}

LabelPtr ListItem::add_text(const char* name, std::string text, float size, const Rect& box, engine::Align align,
                            Color color) const
{
    auto label = std::make_shared<Label>(std::move(text), size);
    label->set_box(box.size());
    label->set_align(align);
    label->set_tint(color);
    add_part(name, label, box.centre());
    return label;
}

NodePtr ListItem::add_outlined_text(const char* name, std::string text, float size, const Rect& box, Color color) const
{
    const auto label = ComponentUtil::CreateLabelTTF(std::move(text), "宋体", size, color);
    const float width = label->labelTTF->size().width;
    // The larger width is the divisor, so a text is shrunk but never enlarged: 400 in a box of 200
    // gives 0.5, and 150 gives 1.
    const float scale = box.width / std::max(width, box.width);
    // The node leaves its wrapper here, since the wrapper lasts only as long as this function. The
    // width has to be read before that.
    NodePtr part = label->view.release();
    part->set_scale(scale);
    // The part is placed by its centre, so half the scaled width is added to keep its left end on
    // the box's edge.
    add_part(name, part, {box.x + width * scale / 2, box.centre().y});
    return part;
}

LabelPtr ListItem::add_number(const char* name, std::string digits, const std::string& font, const Rect& box) const
{
    auto label = std::make_shared<Label>(std::move(digits), font);
    label->set_box(box.size());
    add_part(name, label, box.centre());
    return label;
}

ExtMenuItemImagePtr ListItem::add_button(const char* name, const std::string& normal, const std::string& selected,
                                         Vec2 position) const
{
    ExtMenuItemImagePtr button = ComponentUtil::createMenuItemImage(normal, selected);
    add_part(name, button->view.ptr(), position);
    return button;
}

} // namespace bw
