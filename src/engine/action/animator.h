// Advances the actions and updates of all running nodes, one step at a time.
#pragma once

#include "engine/action/action.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// One node's run of one action.
class RunningAction {
public:
    RunningAction(const Action& action, Node& node, int tag);
    RunningAction(const RunningAction&) = delete;
    RunningAction& operator=(const RunningAction&) = delete;

    int tag() const { return tag_; }
    bool over() const { return over_; }
    void stop() { over_ = true; }
    void step(std::int64_t now);

private:
    int tag_;
    double duration_;
    std::int64_t started_in_;
    std::int64_t steps_ = 0;
    bool over_ = false;
    Action::Player player_;
};

class Animator {
public:
    void add(Node& node);
    // Nodes take their turns in the order in which they began to move.
    void step();

private:
    void step(Node& node, std::int64_t now);

    std::vector<std::weak_ptr<Node>> nodes_;
    std::vector<std::shared_ptr<RunningAction>> turn_;
};

Animator& animator();

} // namespace engine
