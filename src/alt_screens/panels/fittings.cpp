/*
 * Builds the pieces that surround managed windows. Cover and loading screen are both found again
 * without a caller's handle: the cover by its tag among the root's children, the loading screen
 * through the run's state.
 */
#include "alt_screens/panels/fittings.h"

#include "alt_screens/panels/ui_manager.h"
#include "engine/core/run_state.h"
#include "ui/texts.h"

namespace bw {
namespace {

constexpr int loading_text = 312;

constexpr Color cover_color{46, 22, 56, 180};
constexpr int loading_z_order = 2000;

struct LoadingState {
    OwnedNode<> view;
};

} // namespace

UIBackGroundWin::UIBackGroundWin(const std::string& texture)
    : ManagedWindow("background", texture, Rect::of(screen_size))
{
    set_touch_enabled(false);
}

void PopupView::create(Node& root, const std::string& key)
{
    // Keeps at most one cover on the root, which removal by tag relies on.
    remove(root);
    const auto cover = std::make_shared<Widget>();
    cover->set_tag(TAG);
    cover->set_anchor({0, 0});
    cover->set_size(screen_size);
    cover->set_background(cover_color);
    cover->set_touch_enabled(true);
    cover->on_tap([key] { UIManager::hide_window(key); });
    // One layer below its window: z 300 puts the cover at 299. The key must be registered, or at()
    // throws.
    root.add_child(cover, UIManager::registry().at(key).z - 1);
}

void PopupView::remove(const Node& root)
{
    if (const NodePtr cover = root.child_by_tag(TAG))
        cover->remove_from_parent();
}

void DragItem::set_icon_texture(const std::string& texture) const
{
    view->set_picture(texture);
    // Set after the picture, so that the icon keeps its fixed size whatever the texture measures.
    view->set_size(size_);
}

Node& SceneLoadingWin::get_instance(Node& root)
{
    OwnedNode<>& view = engine::run_state<LoadingState>().view;
    if (!view) {
        view = Layout::load("CUI/panels/loading.json");
        text_row(loading_text).show_on(*view->get<Label>("word"));
        root.add_child(view.ptr(), loading_z_order);
    }
    return *view;
}

void SceneLoadingWin::destroy_instance()
{
    engine::run_state<LoadingState>().view.reset();
}

} // namespace bw
