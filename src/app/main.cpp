// The desktop host: the game in a window.
#include "app/console/app_messages.h"
#include "app/startup/personality.h"
#include "engine/host/frame_loop.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/folders.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    std::string data_dir = engine::user_data_dir("bubblewick");
    bw::StartOptions start;

    CLI::App command("Bubblewick, a bubble shooter. The left mouse button is the finger; Escape goes back.");
    command.set_version_flag("--version", "Bubblewick " BUBBLEWICK_VERSION);
    command.add_option("--data-dir", data_dir, "Where the player record is kept")->capture_default_str();
    command.add_flag("--developer", start.developer_mode, "Mirror the log to a WebSocket and run its texts as Lua");
    command.add_option("--console-endpoint", start.console_endpoint, "The WebSocket that --developer connects to")
        ->type_name("URL")
        ->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    try {
        engine::FolderLock::require_free(data_dir);
        engine::Window window = bw::Personality::open_window();
        engine::RunOptions options = bw::Personality::run_options(data_dir);
        options.window = &window;
        const engine::Runtime run(std::move(options));
        bw::Personality::run(start);
        engine::run_frame_loop(bw::AppMessages::host_hooks());
    } catch (const std::exception& error) {
        engine::log_line("bubblewick: {}", error.what());
        return EXIT_FAILURE;
    }
}
