// Putting a new node on the field in one expression.
#pragma once

#include "shell/engine_names.h"

namespace bw {

template <class Kind = Sprite, class... Args>
std::shared_ptr<Kind> place(Node& parent, Vec2 position, int z_order, Args&&... args)
{
    auto node = std::make_shared<Kind>(std::forward<Args>(args)...);
    node->set_position(position);
    parent.add_child(node, z_order);
    return node;
}

} // namespace bw
