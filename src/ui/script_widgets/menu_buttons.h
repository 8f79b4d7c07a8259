// The buttons that are one menu item alone in a menu, which is their view.
#pragma once

#include "engine/widget/menu.h"
#include "ui/component/abstract_node.h"

#include <string>

namespace bw {

// A tap calls whatever setTouchClickFun has set by then, with the widget.
class MenuButton : public AbstractNode {
public:
    void registerScriptTapHandler() override;
    void unregisterScriptTapHandler() const { image->set_tap_handler({}); }
    ~MenuButton() override { unregisterScriptTapHandler(); }

    const engine::MenuItemPtr image;

protected:
    enum class Click { silent, audible };

    MenuButton(engine::MenuItemPtr item, Click click);

private:
    Click click_;
};

// Three frames of an interface sheet. It makes no sound.
class ExtSimpleButton final : public MenuButton {
public:
    explicit ExtSimpleButton(engine::MenuItemPtr item) : MenuButton(std::move(item), Click::silent) {}
    static std::shared_ptr<ExtSimpleButton> create(const std::string& sheet, int normal, int selected, int disabled);
};

// It clicks. An owner that scrolls forwards its touches, and asks getisdown in its callback to tell a tap from a drag.
class ExtMenuItemImage final : public MenuButton {
public:
    explicit ExtMenuItemImage(engine::MenuItemPtr item) : MenuButton(std::move(item), Click::audible) {}
    static std::shared_ptr<ExtMenuItemImage> create(const std::string& normal, const std::string& selected,
                                                    const std::string& disabled = {});
    static std::shared_ptr<ExtMenuItemImage> createWithFrame(SpritePtr normal, SpritePtr selected,
                                                             SpritePtr disabled = nullptr);

    void setID(int id) { ID = id; }
    int getID() const { return ID; }

    bool onTouchBegan(Vec2 point) { return touch_began(point); }
    void onTouchMoved(Vec2 point) { touch_moved(point); }
    void onTouchEnded(Vec2 point) { touch_ended(point); }
    bool touch_began(Vec2 point);
    void touch_moved(Vec2 point);
    void touch_ended(Vec2 /*point*/) {}
    bool getisdown() const { return isdown; }

private:
    int ID = 0;
    bool isdown = true;
    Vec2 touchBeginPoint{0, 0};
};

using ExtMenuItemImagePtr = std::shared_ptr<ExtMenuItemImage>;

} // namespace bw
