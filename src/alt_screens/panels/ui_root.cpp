/*
 * Gives a scene one named root node above its other content and moves registered nodes with the
 * finger. After listen, each move of a touch sets all followers to that point.
 */
#include "alt_screens/panels/ui_root.h"

#include "engine/scene/input.h"

namespace bw {
namespace {

constexpr const char* root_name = "ui_root";
constexpr int root_z_order = 1000;
constexpr int drag_panel_z_order = -1;

} // namespace

std::shared_ptr<UIRoot> UIRoot::of(Node& scene)
{
    // The cast also gives null for a node of another type with this name; a new root is then
    // added.
    auto root = std::dynamic_pointer_cast<UIRoot>(scene.find(root_name));
    if (!root) {
        root = std::make_shared<UIRoot>();
        root->set_name(root_name);
        scene.add_child(root, root_z_order);
    }
    return root;
}

void UIRoot::listen()
{
    engine::input().watch(shared_from_this(), [this](const Touch& touch) {
        if (touch.phase == TouchPhase::moved) {
            // The touch is converted because followers are placed in the root's own coordinates.
            for (const auto& [id, node] : followers_)
                node->set_position(to_local(touch.point));
        }
        return true;
    });
}

void UIRoot::set_drag_panel(const NodePtr& panel)
{
    drag_panel_ = panel;
    add_child(panel, drag_panel_z_order);
}

int UIRoot::follow_touch(NodePtr node)
{
    followers_[++last_id_] = std::move(node);
    return last_id_;
}

} // namespace bw
