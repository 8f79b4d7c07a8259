/*
 * Wraps one menu item in a menu of its own and turns the item's tap into the widget's click. The
 * create functions choose the faces and connect the handler through one shared helper. Apart from
 * that, the image button keeps a small touch state, which its owner feeds and reads.
 */
#include "ui/script_widgets/menu_buttons.h"

#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "ui/script_widgets/ui_frame_table.h"

#include <glm/geometric.hpp>

namespace bw {
namespace {

constexpr float longest_tap_move = 10;

// Builds the menu item from its faces, then the button around it. A button constructed directly
// has no tap handler until registerScriptTapHandler is called.
template <class Kind, class Item, class... Faces>
std::shared_ptr<Kind> ready_to_tap(Faces&&... faces)
{
    auto button = std::make_shared<Kind>(std::make_shared<Item>(std::forward<Faces>(faces)...));
    button->registerScriptTapHandler();
    return button;
}

} // namespace

MenuButton::MenuButton(engine::MenuItemPtr item, Click click) : image(std::move(item)), click_(click)
{
    view = std::make_shared<engine::Menu>(std::vector{image});
}

void MenuButton::registerScriptTapHandler()
{
    // The handler holds a bare pointer to the button, and the item is shared and may outlive it,
    // so the destructor has to clear the handler.
    image->set_tap_handler([this] {
        if (click_ == Click::audible && GameManager::getEffSongState())
            AudioManager::playEffect("sounds/key.wav");
        raise_click();
    });
}

std::shared_ptr<ExtSimpleButton> ExtSimpleButton::create(const std::string& sheet, int normal, int selected,
                                                         int disabled)
{
    const auto face = [&](int index) { return UIFrameTable::face(sheet, index); };
    return ready_to_tap<ExtSimpleButton, engine::MenuItemSprite>(face(normal), face(selected), face(disabled));
}

ExtMenuItemImagePtr ExtMenuItemImage::create(const std::string& normal, const std::string& selected,
                                             const std::string& disabled)
{
    return ready_to_tap<ExtMenuItemImage, engine::MenuItemImage>(normal, selected, disabled);
}

ExtMenuItemImagePtr ExtMenuItemImage::createWithFrame(SpritePtr normal, SpritePtr selected, SpritePtr disabled)
{
    return ready_to_tap<ExtMenuItemImage, engine::MenuItemSprite>(std::move(normal), std::move(selected),
                                                                  std::move(disabled));
}

bool ExtMenuItemImage::touch_began(Vec2 point)
{
    touchBeginPoint = point;
    isdown = true;
    return true;
}

void ExtMenuItemImage::touch_moved(Vec2 point)
{
    // Once the finger is more than 10 from where it began, the touch stays a drag even if it comes
    // back. A move from (0, 0) to (6, 8) is exactly 10 and still counts as a tap.
    if (glm::distance(point, touchBeginPoint) > longest_tap_move)
        isdown = false;
}

} // namespace bw
