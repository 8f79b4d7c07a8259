// Routes the one finger, the wheel and the keys to the nodes of the running scene.
#pragma once

#include "engine/scene/touch.h"

#include <memory>

namespace engine {

class Node;

class Input {
public:
    // A touch that begins is offered to the visible nodes from the topmost down. The first to take it gets the rest of
    // it, unless an ancestor intercepts it or the node is hidden, locked or removed meanwhile: then it is cancelled.
    void touch(const Touch& touch);

    // Positive notches turn away from the player.
    void wheel(Vec2 point, float notches);

    // Every running node with a key handler hears it.
    void release_key(Key key);

private:
    void begin(const Touch& touch);
    void go_on(const Touch& touch);
    bool intercepted(Node& holder, const Touch& touch);

    std::weak_ptr<Node> holder_;
};

Input& input();

} // namespace engine
