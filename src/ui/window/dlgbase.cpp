/*
 * Loads a layout as the window's view, puts it on the UI layer and takes it off again. Showing
 * also runs the onEnter of the wrappers held for the view's widgets, and both ways of leaving the
 * screen go through detach_view, which clears the showing flag. close only hands the window's key
 * to the manager, which comes back through onhide.
 */
#include "ui/window/dlgbase.h"

#include "engine/core/fault.h"
#include "engine/render/texture_cache.h"
#include "shell/keypad_main_layer.h"
#include "shell/layer_manager.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

namespace bw {

Dlgbase::Dlgbase(const std::string& layout_path, int z_order) : z_order_(z_order), layout_(Layout::load(layout_path))
{
    // Both handles lead to one tree: view is moved and attached, and layout_ is kept for its
    // animations.
    view = NodePtr(layout_);
}

void Dlgbase::setPosition(Vec2 position)
{
    if (view)
        view->set_position(position);
}

std::optional<Vec2> Dlgbase::getPosition() const
{
    return view ? std::optional(view->position()) : std::nullopt;
}

void Dlgbase::setAnchorPoint(Vec2 anchor)
{
    if (view)
        view->set_anchor(anchor);
}

void Dlgbase::onshow(Node& parent)
{
    if (view)
        parent.add_child(view.ptr());
}

void Dlgbase::show()
{
    if (view && !isShowing) {
        // A hidden view is centred at every show, so a position set beforehand is lost.
        view->set_position(screen_centre);
        LayerManager::get_layer_ui()->add_child(view.ptr(), z_order_);
        isShowing = true;
    }
    for (const Held& held : components_) {
        print(held.on_enter ? "···have onenter!!!!!!!!!!!!!!!" : "···don't have onenter!!!!!!!!!!!!!!11");
        if (held.on_enter)
            held.on_enter();
    }
}

void Dlgbase::setshow(int value)
{
    // Stored first, so that an override of show can already read it.
    data = value;
    show();
}

void Dlgbase::onhide(Callback)
{
    if (!view)
        return;
    detach_view();
    engine::textures().drop_unused();
}

void Dlgbase::distroy()
{
    if (!view)
        return;
    detach_view();
    // Unlike onhide, this also forgets the value given to setshow.
    data.reset();
}

void Dlgbase::detach_view()
{
    // A view can be set without a layout, so layout_ is tested here; both callers have tested
    // view.
    if (layout_)
        layout_->stop_animations();
    view->stop_all_actions();
    view->detach();
    isShowing = false;
}

void Dlgbase::close(Callback then)
{
    GameUIManager::hide_window(key_, std::move(then));
}

ExtLabelFont& Dlgbase::add_label(std::string_view name, int text_id)
{
    return hold(ComponentUtil::CreateLabelBMFont(get<Label>(name), text_id));
}

LabelText& Dlgbase::add_text(std::string_view name, int text_id)
{
    return hold(ComponentUtil::CreateLabelText(get<Label>(name), text_id));
}

GUIbutton& Dlgbase::add_button(std::string_view name, Callback on_tap)
{
    return hold(ComponentUtil::createGUIbutton(get<Button>(name), std::move(on_tap)));
}

Scale9GUIbutton& Dlgbase::add_titled_button(std::string_view name, int text_id, Callback on_tap)
{
    return hold(ComponentUtil::createScale9GUIbutton(get<Button>(name), std::move(on_tap), text_id));
}

Scale9GUIbutton& Dlgbase::add_fixed_button(std::string_view name, int text_id, Callback on_tap)
{
    Scale9GUIbutton& titled = add_titled_button(name, text_id, std::move(on_tap));
    titled.setButtonSize(titled.ContentSize);
    return titled;
}

void Dlgbase::after(double seconds, Callback step)
{
    // The wait is an action of the view, so stop_all_actions in detach_view drops a step that is
    // still waiting. The view must exist.
    view->run(act::after(seconds, std::move(step)));
}

void Dlgbase::attach_back_key(Callback on_back)
{
    KeypadMainLayer::addKeypadMainLayer(view.ptr(), std::move(on_back));
}

Layout& Dlgbase::layout() const
{
    engine::require(layout_ != nullptr, "this dialog was made without a layout");
    return *layout_;
}

} // namespace bw
