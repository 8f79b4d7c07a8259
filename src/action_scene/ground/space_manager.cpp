/*
 * Drives the scene's background and its frame. init keeps the root and starts the tick, and
 * set_space, which needs that root, builds the background for a map and sets the camera's limits
 * to fit. Until there is a space, a tick does nothing.
 */
#include "action_scene/ground/space_manager.h"

#include "action_scene/creatures/hero.h"
#include "action_scene/world/camera.h"
#include "action_scene/world/entity_manager.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"

namespace bw {
namespace {

struct State {
    NodePtr root;
    std::optional<Space> current_space;
    engine::Schedule tick;
};

State& state()
{
    return engine::run_state<State>();
}

void tick(double /*elapsed*/)
{
    if (!state().current_space)
        return;
    Camera& camera = CameraManager::current();
    // The camera moves first, so that the world layer and the background both follow its new
    // position. The layer shifts the opposite way, which brings the viewed point to the middle of
    // the screen.
    camera.update();
    LayerManager::get_layer_world()->set_position(screen_centre - camera.get_view_position());
    SpaceManager::_update();
    EntityManager::update();
}

} // namespace

void SpaceManager::init(NodePtr root)
{
    state().current_space.reset();
    state().root = std::move(root);
    state().tick = engine::scheduler().every(0, tick);
}

void SpaceManager::_update()
{
    if (state().current_space)
        state().current_space->update();
}

void SpaceManager::set_space(int map_id)
{
    engine::require(state().root != nullptr, "SpaceManager has no root");
    const SpaceSetting& setting = map_id == 1 ? space_59700 : space_zhucheng;
    // The view's centre stays half a screen inside the edges, so the view does not run past the
    // background.
    CameraManager::current().set_min_max_xy(screen_centre, Vec2(setting.width, setting.height) - screen_centre);
    state().current_space.emplace(*state().root, setting);
}

void SpaceManager::on_player_change_map()
{
    set_space(Hero::player()->map_id);
}

} // namespace bw
