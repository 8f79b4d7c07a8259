// What UIManager puts around its windows: a background, the modal cover, the drag item and the loading screen.
#pragma once

#include "alt_screens/panels/window.h"

namespace bw {

// As large as the screen, and takes no touches.
class UIBackGroundWin final : public ManagedWindow {
public:
    explicit UIBackGroundWin(const std::string& texture);
};

// The modal cover, which dims all that lies beneath a window. A tap on it hides that window.
class PopupView {
public:
    static constexpr int TAG = 7001;

    // In place of any cover that is there.
    static void create(Node& root, const std::string& key);
    static void remove(const Node& root);
};

// An icon of a fixed size that takes no touches.
class DragItem {
public:
    explicit DragItem(Size size) : size_(size) { view->set_size(size); }

    void set_icon_texture(const std::string& texture) const;
    void setAnchor(Vec2 anchor) const { view->set_anchor(anchor); }
    void setPosition(Vec2 position) const { view->set_position(position); }

    const SpritePtr view = std::make_shared<Sprite>();

private:
    Size size_;
};

// Covers the screen while a scene loads.
class SceneLoadingWin {
public:
    // Puts it on the root, unless it exists.
    static Node& get_instance(Node& root);
    static void destroy_instance();
};

} // namespace bw
