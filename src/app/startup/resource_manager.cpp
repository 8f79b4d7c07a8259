#include "app/startup/resource_manager.h"

#include "app/console/client_web_socket.h"
#include "app/console/script.h"
#include "app/game_world.h"
#include "app/startup/game_state_manager.h"
#include "app/window_registry.h"
#include "engine/core/run_state.h"
#include "engine/render/texture_cache.h"
#include "shell/layer_manager.h"
#include "shell/log.h"

#include <utility>

namespace bw {
namespace {

struct State {
    bool loaded = false;
    bool dirty = false;
};

} // namespace

void ResourceManager::init_game()
{
    // The update screen's No button can lead into "loading" again.
    if (std::exchange(engine::run_state<State>().loaded, true))
        return;
    ClientWebSocket::init();
    GameWorld::init();
    LayerManager::init(*GameStateManager::get_game_root());
    GameUIManager::init(game_windows());
}

void ResourceManager::set_resource_dirty()
{
    engine::run_state<State>().dirty = true;
}

void ResourceManager::garbage_collection()
{
    if (!std::exchange(engine::run_state<State>().dirty, false))
        return;
    Script::collect_garbage();
    print("引擎检查资源回收");
    engine::textures().drop_unused();
}

void ResourceManager::purge()
{
    Script::run("_loaded_scene_cfg = {}");
}

} // namespace bw
