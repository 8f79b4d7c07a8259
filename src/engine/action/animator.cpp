/*
 * Moves actions forward in fixed steps. Nodes are registered once and held weakly; a step gives
 * each live one its turn, in which its actions run, finished ones are dropped and its update
 * follows. Nodes left with neither actions nor updates are forgotten.
 */
#include "engine/action/animator.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

#include <utility>

namespace engine {

RunningAction::RunningAction(const Action& action, Node& node, int tag)
    : tag_(tag), duration_(action.duration()), started_in_(runtime().step_count()), player_(action.start(node, over_))
{
}

void RunningAction::step(std::int64_t now)
{
    // The step in which a run began does not count, so its first move comes one step later,
    // whether or not its node's turn had passed.
    if (over_ || now == started_in_)
        return;
    // Time is derived from the step count, so rounding errors do not add up.
    const double seconds = static_cast<double>(++steps_) / steps_per_second;
    const bool last = seconds >= duration_ - time_tolerance;
    // The last call gets the exact duration, so the end value is met. A player that fails ends its
    // run.
    if (!guarded([&] { player_(last ? duration_ : seconds); }) || last)
        over_ = true;
}

void Animator::add(Node& node)
{
    if (node.known_to_animator_)
        return;
    nodes_.push_back(node.shared_from_this());
    node.known_to_animator_ = true;
}

void Animator::step()
{
    const std::int64_t now = runtime().step_count();
    // Nodes added during the loop wait for the next step. Entries are reset, not erased, until the
    // loop is over, so the indices hold.
    const std::size_t count = nodes_.size();
    for (std::size_t index = 0; index < count; ++index) {
        const NodePtr node = nodes_[index].lock();
        if (!node)
            continue;
        step(*node, now);
        if (node->actions_.empty() && !node->updating_) {
            node->known_to_animator_ = false;
            nodes_[index].reset();
        }
    }
    std::erase_if(nodes_, [](const auto& node) { return node.expired(); });
}

void Animator::step(Node& node, std::int64_t now)
{
    if (!node.running())
        return;
    // A copy, because a callback may start or stop the node's actions.
    turn_ = node.actions_;
    for (const auto& action : turn_) {
        if (node.running())
            action->step(now);
    }
    std::erase_if(node.actions_, [](const auto& action) { return action->over(); });
    turn_.clear();
    if (node.updating_ && node.running())
        guarded([&] { node.update(); });
}

} // namespace engine
