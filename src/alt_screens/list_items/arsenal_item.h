// A gun's card in the older arsenal, and the toggle on it.
#pragma once

#include "alt_screens/list_items/list_item.h"

namespace bw {

// What the toggle offers. A tap moves on to the next, and from the last to the first.
enum class GunState { unlock = 0, equip = 1, cancel = 2 };

// It calls nothing until setCallFun or registerScriptTapHandler gives it a handler; the later of the two holds.
class gunBtnbase final : public MenuButton {
public:
    gunBtnbase(std::shared_ptr<engine::MenuItemToggle> toggle, int gun);
    static std::shared_ptr<gunBtnbase> create(int gun);

    // Called after the state has moved on.
    void setCallFun(Callback handler) const { connectitem->set_tap_handler(std::move(handler)); }
    void setSelectedIndex(GunState state) const { connectitem->set_selected_index(static_cast<int>(state)); }
    GunState getSelectedIndex() const { return static_cast<GunState>(connectitem->selected_index()); }

    const std::shared_ptr<engine::MenuItemToggle> connectitem;
    const int gunid;
};

// 330 by 380, centred on its view.
class arsenalItem final : public ListItem {
public:
    explicit arsenalItem(int gun);
    static std::shared_ptr<arsenalItem> create(int gun);

    void setgunImageFun(ClickFun callback) const { gunImage->setTouchClickFun(std::move(callback)); }
    void setgunBtnFun(Callback callback) const { gunBtn->setCallFun(std::move(callback)); }
    GunState getSelectedIndex() const { return gunBtn->getSelectedIndex(); }

    const int gunid;
    ExtMenuItemImagePtr gunImage;
    std::shared_ptr<gunBtnbase> gunBtn;
};

} // namespace bw
