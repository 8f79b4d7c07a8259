#include "app/startup/personality.h"

#include "app/startup/game_state_manager.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/storage/asset.h"
#include "engine/storage/folders.h"
#include "shell/log.h"

namespace bw {

engine::RunOptions Personality::run_options(std::filesystem::path data_dir)
{
    return {.asset_dir = engine::find_asset_dir("bubblewick"),
            .data_dir = std::move(data_dir),
            .seed = static_cast<std::uint64_t>(std::time(nullptr))};
}

engine::Window Personality::open_window()
{
    return engine::Window::open({.title = "Bubblewick"});
}

void Personality::run(const StartOptions& options)
{
    engine::run_state<StartOptions>() = options;
    engine::runtime().set_error_handler(report_script_error);
    engine::guarded([] {
        if (engine::Window* window = engine::runtime().options().window) {
            if (const auto icon = engine::load_asset("icon.png", engine::Bitmap::decode))
                window->set_icon(*icon);
        }
        const auto root = std::make_shared<Node>(screen_size);
        engine::runtime().run_scene(root);
        GameStateManager::init(root);
        GameStateManager::set_state("update");
    });
}

const StartOptions& Personality::options()
{
    return engine::run_state<StartOptions>();
}

} // namespace bw
