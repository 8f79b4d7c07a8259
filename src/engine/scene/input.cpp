/*
 * Routes touches, wheel turns and key releases to nodes of the running scene. A touch goes to the
 * watchers first; one that begins then seeks a holder among the nodes under the point, and go_on
 * passes the later phases to that holder. Ancestors can take over from the holder on the way.
 * Candidates are gathered as shared pointers before their handlers run, and checked again when
 * their turn comes.
 */
#include "engine/scene/input.h"

#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

#include <vector>

namespace engine {
namespace {

// The nodes that a point can reach, in drawing order. Listed first, because a handler may change the tree.
void list_reachable(Node& node, Vec2 point, std::vector<NodePtr>& list)
{
    // A node that does not clip is entered even when the point lies outside it, as its children
    // may reach there.
    if (!node.visible() || (node.clips_children() && !node.contains(point)))
        return;
    auto child = node.children().begin();
    // The same split as in Node::visit: children at -1, 0 and 2 give the order -1, the node, 0, 2.
    for (; child != node.children().end() && (*child)->z_order() < 0; ++child)
        list_reachable(**child, point, list);
    if (node.wants_touches())
        list.push_back(node.shared_from_this());
    for (; child != node.children().end(); ++child)
        list_reachable(**child, point, list);
}

std::vector<NodePtr> topmost_first(Vec2 point)
{
    std::vector<NodePtr> list;
    if (Node* scene = runtime().scene())
        list_reachable(*scene, point, list);
    return {list.rbegin(), list.rend()};
}

void list_key_listeners(Node& node, std::vector<NodePtr>& list)
{
    if (node.key_handler())
        list.push_back(node.shared_from_this());
    for (const NodePtr& child : node.children())
        list_key_listeners(*child, list);
}

bool can_be_touched(const Node& node)
{
    for (const Node* link = &node; link; link = link->parent()) {
        if (!link->visible() || link->touch_locked())
            return false;
    }
    return node.running();
}

bool deliver(Node& node, const Touch& touch)
{
    // Starts as true, so that if guarded returns after a failed handler, the touch counts as
    // taken.
    bool taken = true;
    guarded([&] { taken = node.on_touch(touch); });
    return taken;
}

} // namespace

void Input::touch(const Touch& touch)
{
    tell_watchers(touch);
    if (touch.phase == TouchPhase::began) {
        // A holder left over from an earlier touch is cancelled first, so that there is one at
        // most.
        go_on({TouchPhase::cancelled, touch.point});
        begin(touch);
    } else {
        go_on(touch);
    }
}

void Input::watch(const NodePtr& owner, std::function<bool(const Touch&)> watcher)
{
    watchers_.push_back(std::make_shared<Watcher>(Watcher{owner, std::move(watcher)}));
}

void Input::tell_watchers(const Touch& touch)
{
    std::erase_if(watchers_, [](const auto& watcher) { return watcher->owner.expired(); });
    const bool begins = touch.phase == TouchPhase::began;
    // A copy, because a watcher may add another while it listens. Both lists share the same
    // Watcher objects, so the flag set below lasts.
    for (const auto& watcher : std::vector(watchers_)) {
        const NodePtr owner = watcher->owner.lock();
        bool answer = false;
        if (owner && owner->running() && (begins || watcher->following))
            guarded([&] { answer = watcher->hear(touch); });
        // The phase that ends a touch is still heard, and then clears the flag.
        watcher->following = begins ? answer : watcher->following && touch.phase == TouchPhase::moved;
    }
}

void Input::begin(const Touch& touch)
{
    for (const NodePtr& node : topmost_first(touch.point)) {
        if (!can_be_touched(*node)) {
            // A locked node that covers the point shields what lies below it.
            if (node->covers(touch.point))
                return;
        } else if (deliver(*node, touch)) {
            holder_ = node;
            // Ancestors are asked once a node has taken the touch, and may replace the holder at
            // once.
            intercepted(*node, touch);
            return;
        }
    }
}

void Input::go_on(const Touch& touch)
{
    const NodePtr holder = holder_.lock();
    if (!holder)
        return;
    const Touch told = can_be_touched(*holder) ? touch : Touch{TouchPhase::cancelled, touch.point};
    // Let go before the handlers run; the local pointer keeps the node alive for this last call.
    if (told.phase != TouchPhase::moved)
        holder_.reset();
    if (!intercepted(*holder, told))
        deliver(*holder, told);
}

bool Input::intercepted(Node& holder, const Touch& touch)
{
    const bool lasts = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    for (Node* ancestor = holder.parent(); ancestor; ancestor = ancestor->parent()) {
        // Ancestors are also asked about the final phase, but cannot take over then.
        if (ancestor->intercepts(touch) && lasts) {
            holder_ = ancestor->shared_from_this();
            deliver(holder, {TouchPhase::cancelled, touch.point});
            return true;
        }
    }
    return false;
}

// The wheel turns the nearest scrolling ancestor of whatever a finger would meet there.
void Input::wheel(Vec2 point, float notches)
{
    for (const NodePtr& node : topmost_first(point)) {
        if (!node->covers(point))
            continue;
        // The topmost node covering the point decides alone: if it cannot be touched, nothing
        // turns.
        Node* link = can_be_touched(*node) ? node.get() : nullptr;
        guarded([&] {
            while (link && !link->on_wheel(notches))
                link = link->parent();
        });
        return;
    }
}

void Input::release_key(Key key)
{
    std::vector<NodePtr> listeners;
    if (Node* scene = runtime().scene())
        list_key_listeners(*scene, listeners);
    for (const NodePtr& node : listeners) {
        // An earlier listener may have removed this node or its handler, so both are looked at
        // again.
        if (const auto handler = node->key_handler(); handler && node->running())
            guarded([&] { handler(key); });
    }
}

} // namespace engine
