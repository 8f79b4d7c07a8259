/*
 * Keeps ready-made node animations in a table by name and hands out the one asked for. The table
 * is built once with the run state; scaling between two given sizes is built on request instead.
 */
#include "ui/transition/effect_action_config.h"

#include "engine/core/run_state.h"
#include "shell/log.h"

#include <map>

namespace bw {
namespace {

using namespace act;
using Names = effectAction_config;

struct State {
    // Declared before the table because members are initialised in order and two entries copy it.
    engine::Action fly_off = ease(Ease::exponential_out, move_to(1, {400, 100}));
    std::map<std::string_view, engine::Action> animations{
        {Names::JELLY, sequence({scale_to(0.1, 0.8f), scale_to(0.05, 1.3f), scale_to(0.05, 1.f)})},
        {Names::JELLY2, sequence({scale_to(0.1, {1.4, 0.6}), scale_to(0.05, {0.8, 1.2}), scale_to(0.05, 1.f)})},
        {Names::BLINK, blink(1, 5)},
        {Names::EXPOUTL, fly_off},
        {Names::EXPOUTR, fly_off},
        {Names::POP, sequence({scale_to(0.001, 0.f), scale_to(1, 1.3f), scale_to(0.05, 1.f)})},
    };
};

} // namespace

std::optional<engine::Action> effectAction_config::get_acction(std::string_view name)
{
    const auto& animations = engine::run_state<State>().animations;
    if (const auto found = animations.find(name); found != animations.end())
        return found->second;
    // An unknown name is logged and gives no action. "Scale1to1" ends here too, as it has no entry
    // in the table.
    logf("can't find action:{}", name);
    return std::nullopt;
}

engine::Action effectAction_config::Scale1to1(Node& node, float from, float to, double seconds, Callback done)
{
    node.set_scale(from);
    // The callback comes last, after the node has reached its final scale.
    return sequence({scale_to(seconds, to), call(std::move(done))});
}

} // namespace bw
