/*
 * Keeps the host's bridge in the engine's per-run state, which owns it, and lends it out as a raw
 * pointer.
 */
#include "payment/android_helper.h"

#include "engine/core/run_state.h"

namespace bw {
namespace {

struct State {
    std::shared_ptr<AndroidHelper> bridge;
};

} // namespace

void AndroidHelper::install(std::shared_ptr<AndroidHelper> bridge)
{
    engine::run_state<State>().bridge = std::move(bridge);
}

AndroidHelper* AndroidHelper::installed()
{
    return engine::run_state<State>().bridge.get();
}

} // namespace bw
