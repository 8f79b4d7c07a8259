#include "app/startup/resource_manager.h"

#include "app/game_world.h"
#include "app/startup/game_state_manager.h"
#include "engine/core/run_state.h"
#include "engine/render/texture_cache.h"
#include "shell/layer_manager.h"
#include "shell/log.h"

#include <utility>

namespace bw {
namespace {

struct State {
    bool dirty = false;
};

} // namespace

void ResourceManager::init_game()
{
    GameWorld::init();
    LayerManager::init(*GameStateManager::get_game_root());
}

void ResourceManager::set_resource_dirty()
{
    engine::run_state<State>().dirty = true;
}

void ResourceManager::garbage_collection()
{
    if (!std::exchange(engine::run_state<State>().dirty, false))
        return;
    print("引擎检查资源回收");
    engine::textures().drop_unused();
}

} // namespace bw
