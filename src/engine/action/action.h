// A change of a node over time. An action is only a description: any number of nodes may run it, any number of times.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;
class RunningAction;

class Action {
public:
    // Brings one node to where it should be so many seconds after the start. Easing may ask a little beyond the ends.
    using Player = std::function<void(double seconds)>;
    // `stopped` turns true when the run is stopped, which a callback within it may do.
    using Start = std::function<Player(Node& node, const bool& stopped)>;
    using Reverse = std::function<Action()>;

    Action(double seconds, Start start, Reverse reverse = {});

    double duration() const { return recipe_->seconds; }
    Player start(Node& node, const bool& stopped) const { return recipe_->start(node, stopped); }

    // The same change backwards. An action that goes to a given value has none.
    Action reverse() const;

    // Whether both are copies of one action.
    bool operator==(const Action&) const = default;

private:
    struct Recipe {
        double seconds;
        Start start;
        Reverse reverse;
    };

    std::shared_ptr<const Recipe> recipe_;
};

} // namespace engine
