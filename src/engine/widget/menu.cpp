/*
 * Turns touches on menu items into a selected look and a tap. The base item's respond sets the
 * selection and calls activate, and the kinds of item override set_selected to swap faces, enlarge
 * a text or pass the state on to a toggle's shown item. Their looks also depend on whether touch
 * is enabled, so that flag has to be set before set_selected is called.
 */
#include "engine/widget/menu.h"

#include "engine/core/fault.h"
#include "engine/widget/label.h"

namespace engine {
namespace {

constexpr float selected_text_zoom = 1.2f;

SpritePtr face_from(const std::string& path)
{
    return path.empty() ? nullptr : std::make_shared<Sprite>(path);
}

} // namespace

void MenuItem::set_usable(bool usable)
{
    // The flag goes first because the overrides of set_selected read it to choose their look.
    set_touch_enabled(usable);
    set_selected(false);
}

void MenuItem::respond(const Touch& touch)
{
    // Sliding off the item deselects it and sliding back selects it again. The end of the touch
    // deselects before activate runs, so a handler finds the item unselected.
    set_selected(touch.phase == TouchPhase::began || (touch.phase == TouchPhase::moved && contains(touch.point)));
    if (touch.phase == TouchPhase::ended)
        activate();
}

MenuItemSprite::MenuItemSprite(SpritePtr normal, SpritePtr selected, SpritePtr disabled)
    : normal_face_(normal ? std::move(normal) : std::make_shared<Sprite>()), selected_face_(std::move(selected)),
      disabled_face_(std::move(disabled))
{
    set_size(normal_face_->size());
    for (const SpritePtr& face : {normal_face_, selected_face_, disabled_face_}) {
        if (!face)
            continue;
        // Turns a position counted from the item's centre into one in the item's own space.
        face->set_position(size().centre() + face->position());
        face->set_visible(face == normal_face_);
        add_child(face);
    }
}

void MenuItemSprite::set_selected(bool selected)
{
    MenuItem::set_selected(selected);
    // Disabled outweighs selected. A null choice falls back to the normal face, which the
    // constructor guarantees to exist.
    const SpritePtr& wanted = !touch_enabled() ? disabled_face_ : selected ? selected_face_ : normal_face_;
    for (const SpritePtr& face : {normal_face_, selected_face_, disabled_face_}) {
        if (face)
            face->set_visible(face == (wanted ? wanted : normal_face_));
    }
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled)
    : MenuItemSprite(face_from(normal), face_from(selected), face_from(disabled))
{
}

MenuItemText::MenuItemText(std::string text, float font_size) : label_(add<Label>(std::move(text), font_size))
{
    // Taken once, at the label's normal scale; the zoom under the finger leaves the item's own
    // size alone.
    set_size(label_->size());
    label_->set_position(size().centre());
}

void MenuItemText::set_selected(bool selected)
{
    MenuItem::set_selected(selected);
    label_->set_scale(selected ? selected_text_zoom : 1);
    label_->set_bright(touch_enabled());
}

MenuItemToggle::MenuItemToggle(std::vector<MenuItemPtr> states) : states_(std::move(states))
{
    for (const MenuItemPtr& state : states_) {
        // A state only shows; the touches are the toggle's.
        state->set_touch_handler([](const Touch&) { return false; });
        add_child(state);
    }
    set_selected_index(0);
}

void MenuItemToggle::set_selected_index(int index)
{
    // An empty list of states fails here too, as the constructor selects index 0.
    require(index >= 0 && index < std::ssize(states_), "the toggle has no such state");
    index_ = index;
    const MenuItemPtr& shown = states_[index_];
    for (const MenuItemPtr& state : states_)
        state->set_visible(state == shown);
    set_size(shown->size());
    shown->set_position(size().centre());
    // Hands the toggle's present selection and touch flag to the state that has just come into
    // view.
    set_selected(selected());
}

void MenuItemToggle::set_selected(bool selected)
{
    MenuItem::set_selected(selected);
    // The state picks its look by its own flag, so it takes over the toggle's flag before being
    // selected.
    states_[index_]->set_touch_enabled(touch_enabled());
    states_[index_]->set_selected(selected);
}

void MenuItemToggle::activate()
{
    // Of three states, index 2 moves to 3 % 3 = 0. The base call comes after, so the handler reads
    // the new index.
    set_selected_index((index_ + 1) % static_cast<int>(states_.size()));
    MenuItem::activate();
}

Menu::Menu(const std::vector<MenuItemPtr>& items)
{
    for (const MenuItemPtr& item : items)
        add_child(item);
}

} // namespace engine
