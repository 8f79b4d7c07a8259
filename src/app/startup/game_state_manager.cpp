#include "app/startup/game_state_manager.h"

#include "app/startup/personality.h"
#include "app/startup/resource_manager.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "player/life_manage.h"
#include "player/util_data.h"
#include "shell/log.h"
#include "shell/platform.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>

namespace bw {
namespace {

void nothing() {}

void enter_update()
{
    GameStateManager::set_state("loading");
}

void enter_loading()
{
    addSearchPath(createDownloadDir(), true);
    ResourceManager::init_game();
    GameStateManager::set_state("login");
}

void enter_login()
{
    GameStateManager::set_state("scene");
}

void enter_scene()
{
    UtilData::init_game_data();
    Platform_Id::tag() = Platform_ZRKA::googleplay;
    if (Personality::options().show_splash)
        GameUIManager::show_window("loading");
    LifeManage::start();
}

struct GameState {
    std::string_view name;
    void (*enter)() = nothing;
    void (*leave)() = nothing;
};

constexpr GameState state_table[] = {
    {"update", enter_update}, {"loading", enter_loading},
    {"login", enter_login},   {"choose"},
    {"scene", enter_scene},   {"combat"},
};

struct State {
    NodePtr root;
    const GameState* current = nullptr;
};

State& state()
{
    return engine::run_state<State>();
}

} // namespace

void GameStateManager::init(NodePtr root)
{
    state().root = std::move(root);
}

const NodePtr& GameStateManager::get_game_root()
{
    return state().root;
}

bool GameStateManager::set_state(std::string_view name)
{
    const GameState* next = std::ranges::find(state_table, name, &GameState::name);
    if (next == std::end(state_table)) {
        print("GameStateManager has not this state:", name);
        return false;
    }
    if (state().current)
        state().current->leave();
    state().current = next;
    next->enter();
    return true;
}

std::optional<std::string_view> GameStateManager::get_state()
{
    return state().current ? std::optional(state().current->name) : std::nullopt;
}

// A folder that cannot be made simply holds no downloads.
std::filesystem::path createDownloadDir()
{
    std::filesystem::path folder = engine::runtime().options().data_dir / "download";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void addSearchPath(const std::filesystem::path& folder, bool first)
{
    engine::files().add_search_path(folder, first);
}

} // namespace bw
