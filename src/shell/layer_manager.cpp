/*
 * Builds five nodes of screen size and hands them out. Terrain, model and effect are children of
 * the world, so moving the world carries them along while the UI stays put. A getter fails until
 * init has run, and init ends by connecting the model layer's touches.
 */
#include "shell/layer_manager.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "shell/game_listener.h"

namespace bw {
namespace {

struct Layers {
    NodePtr layer_world;
    NodePtr layer_terrain;
    NodePtr layer_model;
    NodePtr layer_effect;
    NodePtr layer_ui;
};

const Layers& layers()
{
    const Layers& built = engine::run_state<Layers>();
    // The UI layer is the last that init sets, so its presence stands for all five.
    engine::require(built.layer_ui != nullptr, "the layers have not been built");
    return built;
}

} // namespace

void LayerManager::init(Node& root)
{
    // Taken straight from the run state, because layers() would refuse while they are unbuilt.
    Layers& built = engine::run_state<Layers>();
    built.layer_world = root.add(screen_size);
    built.layer_terrain = built.layer_world->add(screen_size);
    built.layer_model = built.layer_world->add(screen_size);
    built.layer_effect = built.layer_world->add(screen_size);
    built.layer_ui = root.add(screen_size);
    init_handler();
}

void LayerManager::init_handler()
{
    // The answer is true whether or not a listener was there to hear the touch.
    get_layer_model()->set_touch_handler([](const Touch& touch) {
        GameListener::on_event(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, touch);
        return true;
    });
}

const NodePtr& LayerManager::get_layer_world()
{
    return layers().layer_world;
}

const NodePtr& LayerManager::get_layer_terrain()
{
    return layers().layer_terrain;
}

const NodePtr& LayerManager::get_layer_model()
{
    return layers().layer_model;
}

const NodePtr& LayerManager::get_layer_effect()
{
    return layers().layer_effect;
}

const NodePtr& LayerManager::get_layer_ui()
{
    return layers().layer_ui;
}

} // namespace bw
