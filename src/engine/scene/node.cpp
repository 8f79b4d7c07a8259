/*
 * Keeps the scene tree: its order, transforms, drawing, actions and the events for entering,
 * leaving and cleaning up. A parent owns its children through shared pointers, and they point back
 * with a raw one, so adding and detaching must change both sides. The children stay sorted by z
 * order, which drawing relies on. Handlers can run in the middle of these operations and drop
 * nodes, so strong pointers and copies are held across such calls.
 */
#include "engine/scene/node.h"

#include "engine/action/animator.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace engine {

Node::~Node()
{
    // Others may still hold a child, whose raw pointer would otherwise dangle.
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
}

NodePtr Node::clone() const
{
    NodePtr twin = copy();
    const Node& made = *twin;
    // A class that inherits copy() from its base would come back as that base; comparing the
    // dynamic types catches it.
    require(typeid(made) == typeid(*this), "this kind of node cannot be cloned");
    for (const NodePtr& child : children_)
        twin->add_child(child->clone());
    return twin;
}

NodePtr Node::copy() const
{
    auto twin = std::make_shared<Node>();
    twin->look_ = look_;
    twin->name_ = name_;
    return twin;
}

void Node::add_child(NodePtr child, int z_order)
{
    require(child && !child->parent_ && child.get() != this, "a child needs to be a node without a parent");
    child->parent_ = this;
    // The insertion sorts by this value, so it is set first. The child enters the scene last, when
    // both sides are linked.
    child->look_.z_order = z_order;
    insert_in_order(child);
    if (running_)
        child->enter_scene();
}

void Node::insert_in_order(NodePtr child)
{
    // Finds the place after equal orders: among 0, 0 and 2, a new 0 goes third and is drawn over
    // the older two.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_order(),
                                        [](int z_order, const NodePtr& other) { return z_order < other->z_order(); });
    children_.insert(place, std::move(child));
}

void Node::remove_from_parent()
{
    // The parent's list may hold the last other pointer, and the clean-up still has to run after
    // the detach.
    const NodePtr self = shared_from_this();
    detach();
    clean_up();
}

void Node::detach()
{
    if (!parent_)
        return;
    const NodePtr self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    leave_scene();
}

void Node::remove_all_children()
{
    for (const NodePtr& child : std::vector(children_)) {
        // A handler of an earlier child may have moved this one elsewhere, and then it is left
        // alone.
        if (child->parent_ == this)
            child->remove_from_parent();
    }
}

NodePtr Node::find(std::string_view name) const
{
    // For "a/b", the first "a" at any depth is found, then "b" below it. Another "a" is not tried
    // when that one has no "b".
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        const NodePtr outer = find(name.substr(0, slash));
        return outer ? outer->find(name.substr(slash + 1)) : nullptr;
    }
    // Goes level by level, so the nearer of two nodes with the same name wins. The node itself is
    // not compared.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->children_) {
            if (child->name_ == name)
                return child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

NodePtr Node::child_by_tag(int tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found != children_.end() ? *found : nullptr;
}

void Node::fail_to_get(std::string_view name) const
{
    throw Fault(fmt::format("\"{}\" holds no \"{}\" of the kind wanted", name_, name));
}

void Node::set_z_order(int z_order)
{
    if (z_order == look_.z_order)
        return;
    look_.z_order = z_order;
    if (parent_) {
        // Keeps the node alive between the erase and the insertion, which puts it behind its
        // equals in the new order.
        const NodePtr self = shared_from_this();
        std::erase(parent_->children_, self);
        parent_->insert_in_order(self);
    }
}

void Node::set_size(Size size)
{
    if (size == look_.size)
        return;
    look_.size = size;
    on_resize();
}

void Node::set_opacity(int opacity)
{
    // Clamped before the cast, which would wrap 300 round to 44.
    look_.color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Affine Node::transform_to_parent() const
{
    return Affine::placing(look_.position, look_.scale, look_.rotation,
                           look_.anchor * Vec2{look_.size.width, look_.size.height});
}

Affine Node::transform_to_screen() const
{
    return parent_ ? parent_->transform_to_screen() * transform_to_parent() : transform_to_parent();
}

void Node::run(const Action& action, int tag)
{
    actions_.push_back(std::make_shared<RunningAction>(action, *this, tag));
    animator().add(*this);
}

void Node::stop_actions(int tag)
{
    for (const auto& action : actions_) {
        if (action->tag() == tag)
            action->stop();
    }
}

// The list is emptied at once, so that what the callbacks hold is let go even if the node never runs again.
void Node::stop_all_actions()
{
    for (const auto& action : std::exchange(actions_, {}))
        action->stop();
}

bool Node::has_actions() const
{
    // Finished actions may still be in the list, so being listed is not enough. An empty list
    // gives false.
    return !std::ranges::all_of(actions_, &RunningAction::over);
}

void Node::set_updating(bool updating)
{
    updating_ = updating;
    if (updating)
        animator().add(*this);
}

bool Node::on_touch(const Touch& touch)
{
    // A copy, so that a handler can replace itself while it runs. Without a handler the touch is
    // not taken.
    const TouchHandler handler = touch_handler_;
    return handler && handler(touch);
}

void Node::visit(Renderer& renderer, const DrawState& above)
{
    if (!look_.visible || look_.color.a == 0)
        return;
    DrawState state{above.transform * transform_to_parent(), above.color * look_.color};
    // Comes before the clip, the drawing and the children, which all read this state.
    restyle(state);
    if (look_.clips)
        renderer.push_clip(state.transform.bounds_of(Rect::of(size())));
    // An empty clip skips the whole subtree, but the pop below must still match the push.
    if (!renderer.visible_box().empty()) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_order() < 0; ++child)
            (*child)->visit(renderer, state);
        draw(renderer, state);
        for (; child != children_.end(); ++child)
            (*child)->visit(renderer, state);
    }
    if (look_.clips)
        renderer.pop_clip();
}

// These three walk a copy of the list, because a handler may change it.
void Node::enter_scene()
{
    // Set before the handlers run, so a nested call returns at once. A child added by one of them
    // has entered through add_child already, and the loop below does nothing more to it.
    if (std::exchange(running_, true))
        return;
    on_enter();
    tell(NodeEvent::enter);
    for (const NodePtr& child : std::vector(children_)) {
        // A handler may have taken this node out of the scene, and then the remaining children
        // must not enter.
        if (running_ && child->parent_ == this)
            child->enter_scene();
    }
}

void Node::leave_scene()
{
    if (!std::exchange(running_, false))
        return;
    // Children leave before this node hears its exit, the reverse of entering.
    for (const NodePtr& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->leave_scene();
    }
    tell(NodeEvent::exit);
}

void Node::clean_up()
{
    stop_all_actions();
    tell(NodeEvent::cleanup);
    for (const NodePtr& child : std::vector(children_))
        child->clean_up();
}

void Node::tell(NodeEvent event)
{
    if (const EventHandler handler = event_handler_)
        guarded([&] { handler(event); });
}

} // namespace engine
