/*
 * Makes a stretchable sprite from a sheet frame; a frame that is not found is replaced by an empty
 * one.
 */
#include "ui/script_widgets/ext_scale9_sprite.h"

#include "ui/script_widgets/ui_frame_table.h"

namespace bw {

std::shared_ptr<ExtScale9Sprite> ExtScale9Sprite::create(const std::string& sheet, int index, const Rect& cap_insets)
{
    const auto sprite = std::make_shared<Sprite>(UIFrameTable::GetUIFrame(sheet, index).value_or(UIFrame{}).picture);
    const auto [width, height] = sprite->size();
    // Turns the stretching rectangle into four margins: in a 61 by 61 frame {10, 10, 41, 41}
    // leaves 10 on every side.
    sprite->set_insets({cap_insets.x, cap_insets.y, width - cap_insets.right(), height - cap_insets.top()});
    auto widget = std::make_shared<ExtScale9Sprite>();
    widget->view = sprite;
    return widget;
}

void ExtScale9Sprite::setContentSize(Size size) const
{
    if (view)
        view->set_size(size);
}

} // namespace bw
