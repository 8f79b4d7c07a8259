// A node held by an object whose callbacks it runs: when the holder goes, so do the node and its actions.
#pragma once

#include "engine/scene/node.h"

#include <concepts>
#include <utility>

namespace engine {

template <class Kind = Node>
class OwnedNode {
public:
    OwnedNode() = default;
    template <std::derived_from<Kind> Given>
    OwnedNode(std::shared_ptr<Given> node) : node_(std::move(node))
    {
    }
    OwnedNode(OwnedNode&&) noexcept = default;
    ~OwnedNode() { reset(); }

    OwnedNode& operator=(OwnedNode&& other) noexcept
    {
        reset();
        node_ = std::move(other.node_);
        return *this;
    }

    void reset()
    {
        if (const auto node = std::exchange(node_, nullptr))
            node->remove_from_parent();
    }

    // Gives the node up, and leaves it where it is.
    std::shared_ptr<Kind> release() { return std::exchange(node_, nullptr); }

    const std::shared_ptr<Kind>& ptr() const { return node_; }
    Kind* operator->() const { return node_.get(); }
    Kind& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    std::shared_ptr<Kind> node_;
};

} // namespace engine
