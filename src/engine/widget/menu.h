// Menus that are put together in code: a group of items, each activated by a press and a release inside it.
#pragma once

#include "engine/widget/widget.h"

#include <string>
#include <vector>

namespace engine {

// One that is not touch-enabled shows its disabled face.
class MenuItem : public Widget {
public:
    MenuItem() { set_touch_enabled(true); }

    // An empty handler removes the one in place.
    void set_tap_handler(std::function<void()> handler) { handler_.call = std::move(handler); }
    virtual void activate() { handler_(); }

    // Whether a finger is down on it.
    bool selected() const { return selected_; }
    virtual void set_selected(bool selected) { selected_ = selected; }
    void set_usable(bool usable);

protected:
    void respond(const Touch& touch) override;

private:
    bool selected_ = false;
    Uncopied<std::function<void()>> handler_;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

// As large as its normal face, which also stands in for one that is null. A face's position counts from the centre.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(SpritePtr normal, SpritePtr selected, SpritePtr disabled = nullptr);

    void set_selected(bool selected) override;

private:
    SpritePtr normal_face_;
    SpritePtr selected_face_;
    SpritePtr disabled_face_;
};

// From picture files; a path may be empty.
class MenuItemImage final : public MenuItemSprite {
public:
    MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled = {});
};

// A text in the system font, which grows under the finger.
class MenuItemText final : public MenuItem {
public:
    MenuItemText(std::string text, float font_size);

    void set_selected(bool selected) override;

private:
    WidgetPtr label_;
};

// Shows one of its states at a time. A tap moves on to the next, and round to the first, before the handler runs.
class MenuItemToggle final : public MenuItem {
public:
    explicit MenuItemToggle(std::vector<MenuItemPtr> states);

    int selected_index() const { return index_; }
    void set_selected_index(int index);
    void set_selected(bool selected) override;
    void activate() override;

private:
    std::vector<MenuItemPtr> states_;
    int index_ = 0;
};

// It has no size, so its items' positions count from its own.
class Menu final : public Node {
public:
    explicit Menu(const std::vector<MenuItemPtr>& items = {});
};

} // namespace engine
