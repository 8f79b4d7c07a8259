// The node of a scene on which the windows of UIManager stand, above the scene's layers.
#pragma once

#include "shell/engine_names.h"

#include <map>

namespace bw {

class UIRoot final : public Node {
public:
    UIRoot() : Node(screen_size) {}
    // Made when it is first asked for.
    static std::shared_ptr<UIRoot> of(Node& scene);

    // The root hears every touch, and keeps none from the windows or the game beneath.
    void listen();
    // What lies behind every window, for things to be dragged over.
    void set_drag_panel(const NodePtr& panel);

    // The node goes wherever the finger moves, until stop_following is given the answer.
    int follow_touch(NodePtr node);
    void stop_following(int id) { followers_.erase(id); }

private:
    OwnedNode<> drag_panel_;
    std::map<int, NodePtr> followers_;
    int last_id_ = 0;
};

} // namespace bw
