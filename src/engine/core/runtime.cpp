/*
 * Owns the services of the one current run and drives them. The constructor builds the services,
 * publishes the run and then loads the store; after that, the host calls step() to advance the
 * game and draw() to show it. The free functions at the end look up the current run on every call,
 * so a reference they return must not be kept beyond that run.
 */
#include "engine/core/runtime.h"

#include "engine/action/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace engine {
namespace {

Runtime* current_run = nullptr;

} // namespace

// Members are built from top to bottom and destroyed in reverse, so their order decides which
// service may still use another while it is being destroyed.
struct Runtime::Services {
    // The cosmetic generator gets the inverted seed, so the two never start from the same state.
    explicit Services(const RunOptions& options)
        : store(options.data_dir), files(options.asset_dir), rng(options.seed), cosmetic_rng(~options.seed),
          renderer(options.window), audio(options.window ? Audio::Output::device : Audio::Output::none)
    {
        if (options.clock)
            wall_clock.set(*options.clock);
    }

    Store store;
    Files files;
    WallClock wall_clock;
    Random rng;
    Random cosmetic_rng;
    Renderer renderer;
    TextureCache textures;
    Audio audio;
    Scheduler scheduler;
    Animator animator;
    Input input;
    RunStates run_states;
};

Runtime::Runtime(RunOptions options) : options_(std::move(options))
{
    require(!current_run, "only one run at a time");
    // The run is not published yet, so a service's constructor cannot use runtime() or the free
    // functions.
    services_ = std::make_unique<Services>(options_);
    current_run = this;
    services_->store.load();
}

Runtime::~Runtime()
{
    // The scene goes first, while all services still work. The run states follow, and the commit
    // comes after both so that it includes what they wrote on their way out. The run stays current
    // until then because this code may look it up.
    run_scene(nullptr);
    services_->run_states.clear();
    services_->store.commit();
    current_run = nullptr;
}

Runtime* Runtime::current()
{
    return current_run;
}

void Runtime::run_scene(std::shared_ptr<Node> scene)
{
    // The old scene leaves completely before the new one enters. Null just ends the old one.
    if (scene_) {
        scene_->leave_scene();
        scene_->clean_up();
    }
    scene_ = std::move(scene);
    if (scene_)
        scene_->enter_scene();
}

void Runtime::step()
{
    // Counted first, so the scheduler compares its due steps with the number of the step now under
    // way.
    ++step_count_;
    services_->wall_clock.step();
    services_->animator.step();
    services_->scheduler.step();
    services_->store.end_step();
}

void Runtime::draw()
{
    services_->textures.finish_loads(services_->renderer);
    services_->renderer.begin_frame();
    // An error ends the drawing of this frame only, and is counted as a fault.
    if (scene_)
        guarded([this] { scene_->visit(services_->renderer, {}); });
}

Runtime& runtime()
{
    require(current_run != nullptr, "no run is under way");
    return *current_run;
}

// clang-format off
Animator& animator() { return runtime().services().animator; }
Audio& audio() { return runtime().services().audio; }
Files& files() { return runtime().services().files; }
Input& input() { return runtime().services().input; }
Random& cosmetic_rng() { return runtime().services().cosmetic_rng; }
Random& rng() { return runtime().services().rng; }
Renderer& renderer() { return runtime().services().renderer; }
RunStates& run_states() { return runtime().services().run_states; }
Scheduler& scheduler() { return runtime().services().scheduler; }
Store& store() { return runtime().services().store; }
TextureCache& textures() { return runtime().services().textures; }
WallClock& wall_clock() { return runtime().services().wall_clock; }
// clang-format on

} // namespace engine
