/*
 * Starts a tick every 0.01 seconds and keeps its schedule in the run state, beyond init's return.
 */
#include "shell/states.h"

#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"

namespace bw {
namespace {

constexpr double tick_interval = 0.01;

struct State {
    engine::Schedule tick;
};

} // namespace

void States::init()
{
    engine::run_state<State>().tick = engine::scheduler().every(tick_interval, tick);
}

} // namespace bw
