// The actions that are made of other actions.
#include "engine/action/actions.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::act {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// Plays a list round and round, `count` actions in all. Time that one leaves over in a step goes to the next.
class InTurn {
public:
    InTurn(Actions actions, std::uint64_t count, Node& node, const bool& stopped)
        : actions_(std::move(actions)), count_(count), node_(&node), stopped_(&stopped)
    {
        // The first action starts together with the list. An empty list has a count of 0, so
        // front() is not reached, nor is the division by its size below.
        if (count_ > 0)
            player_ = actions_->front().start(node, stopped);
    }

    void operator()(double seconds)
    {
        // Goes through as many actions as the time covers. With lengths 0.5 and 1, a call at 0.7
        // finishes the first and plays the second at 0.2. The flag is read again on each round, as
        // a callback may have stopped the run.
        for (; done_ < count_ && !*stopped_; ++done_) {
            const Action& action = (*actions_)[done_ % actions_->size()];
            // Later actions start only when their turn comes, so they read the node as the ones
            // before have left it.
            if (!player_)
                player_ = action.start(*node_, *stopped_);
            if (seconds - started_at_ < action.duration() - time_tolerance) {
                // Easing may ask for a time before this action's start. Finished actions are not
                // taken up again, so the present one is held at its beginning.
                player_(std::max(0.0, seconds - started_at_));
                return;
            }
            // Ends on the exact duration, although the time asked for may be a little short of it
            // or well past it.
            player_(action.duration());
            player_ = nullptr;
            started_at_ += action.duration();
        }
    }

private:
    Actions actions_;
    std::uint64_t count_;
    Node* node_;
    // Points to the flag of the run that holds this player, so it must not be used after that run.
    const bool* stopped_;
    Action::Player player_;
    std::uint64_t done_ = 0;
    // The sum of the finished actions' durations, not the time at which a step noticed the end, so
    // lateness does not pile up.
    double started_at_ = 0;
};

Actions share(std::vector<Action> actions)
{
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

Action::Start in_turn(const Actions& actions, std::uint64_t count)
{
    return [actions, count](Node& node, const bool& stopped) { return InTurn(actions, count, node, stopped); };
}

} // namespace

Action sequence(std::vector<Action> actions)
{
    const Actions shared = share(std::move(actions));
    double seconds = 0;
    for (const Action& action : *shared)
        seconds += action.duration();
    // Built only on request, so a sequence with an irreversible part works as long as nobody
    // reverses it.
    const auto backwards = [shared] {
        std::vector<Action> reversed;
        for (auto action = shared->rbegin(); action != shared->rend(); ++action)
            reversed.push_back(action->reverse());
        return sequence(std::move(reversed));
    };
    return {seconds, in_turn(shared, shared->size()), backwards};
}

// Each strand is padded to the full length, so that it ends once and reverses in the right place.
Action spawn(std::vector<Action> actions)
{
    double seconds = 0;
    for (const Action& action : actions)
        seconds = std::max(seconds, action.duration());
    for (Action& action : actions) {
        // Beside a strand of 3 s, one of 1 s gets a delay of 2 s after it. Reversed, that delay
        // comes first, and the short strand again lies at the right time.
        if (action.duration() < seconds)
            action = sequence({action, delay(seconds - action.duration())});
    }
    const Actions strands = share(std::move(actions));
    const auto start = [strands](Node& node, const bool& stopped) -> Action::Player {
        std::vector<Action::Player> players;
        for (const Action& strand : *strands)
            players.push_back(strand.start(node, stopped));
        return [players = std::move(players), &stopped](double now) {
            for (const Action::Player& player : players) {
                // A callback in one strand may stop the run, and the strands after it must then
                // stay still in the same step.
                if (!stopped)
                    player(now);
            }
        };
    };
    const auto backwards = [strands] {
        std::vector<Action> reversed;
        for (const Action& strand : *strands)
            reversed.push_back(strand.reverse());
        return spawn(std::move(reversed));
    };
    return {seconds, start, backwards};
}

Action repeat(const Action& action, int times)
{
    // A negative `times` gives a count of 0, and the Action constructor raises the negative
    // duration to 0.
    return {action.duration() * times, in_turn(share({action}), std::max(0, times)),
            [=] { return repeat(action.reverse(), times); }};
}

Action forever(const Action& action)
{
    // InTurn finishes as many actions as fit in a step, so with actions of no length its loop
    // would not come to an end.
    require(action.duration() > time_tolerance, "an action that takes no time cannot repeat forever");
    // No step counts as the last of an infinite duration, so the run ends only when it is stopped
    // or its player fails.
    return {std::numeric_limits<double>::infinity(),
            in_turn(share({action}), std::numeric_limits<std::uint64_t>::max()),
            [=] { return forever(action.reverse()); }};
}

Action ease(Ease curve, const Action& action)
{
    const auto start = [curve, action](Node& node, const bool& stopped) -> Action::Player {
        return [curve, seconds = action.duration(), player = action.start(node, stopped)](double now) {
            // The curve bends the time handed to the inner player, so whole compositions can be
            // eased. An action of no length gets 0, as there is nothing to divide by.
            player(seconds > 0 ? eased(curve, now / seconds) * seconds : 0);
        };
    };
    // The curve is mirrored along with the action, since running backwards swaps its beginning and
    // its end.
    return {action.duration(), start, [=] { return ease(mirrored(curve), action.reverse()); }};
}

} // namespace engine::act
