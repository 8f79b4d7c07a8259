// Routes the one finger, the wheel and the keys to the nodes of the running scene.
#pragma once

#include "engine/scene/touch.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Input {
public:
    // A touch that begins is offered to the visible nodes from the topmost down. The first to take it gets the rest of
    // it, unless an ancestor intercepts it or the node is hidden, locked or removed meanwhile: then it is cancelled.
    void touch(const Touch& touch);

    // The watcher hears each touch before any node does, and keeps it from none. By answering false to a touch that
    // begins it declines the rest of it. It hears while its owner is running, visible or not, and ends with it.
    void watch(const std::shared_ptr<Node>& owner, std::function<bool(const Touch&)> watcher);

    // Positive notches turn away from the player.
    void wheel(Vec2 point, float notches);

    // Every running node with a key handler hears it.
    void release_key(Key key);

private:
    struct Watcher {
        std::weak_ptr<Node> owner;
        std::function<bool(const Touch&)> hear;
        bool following = false;
    };

    void tell_watchers(const Touch& touch);
    void begin(const Touch& touch);
    void go_on(const Touch& touch);
    bool intercepted(Node& holder, const Touch& touch);

    std::weak_ptr<Node> holder_;
    std::vector<std::shared_ptr<Watcher>> watchers_;
};

Input& input();

} // namespace engine
