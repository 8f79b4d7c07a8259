// Opens one developer scene on a throw-away player record, in a window or unattended.
#include "app/startup/personality.h"
#include "engine/core/fault.h"
#include "engine/host/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/storage/folders.h"
#include "player/util_data.h"
#include "scenes/scenes.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace {

// What the command line asked for; the defaults here hold for options that are not given.
struct Request {
    std::string name;
    bw::SceneArguments arguments;
    // Unattended when given.
    int frames = -1;
    // Empty for no picture. The command line accepts it only together with a number of frames.
    std::string screenshot;
    bool chinese = false;
};

// The extra draw follows the last step, so the picture shows the final state. With 0 frames the
// scene is drawn as it was opened.
void play_unattended(engine::Runtime& run, const Request& request)
{
    for (int frame = 0; frame < request.frames; ++frame)
        run.step();
    run.draw();
    if (!request.screenshot.empty() && !engine::renderer().capture().save_png(request.screenshot))
        engine::report_problem(request.screenshot, "cannot be written");
}

// True when the scene opened and the whole run had no fault. An unknown name throws instead,
// before any start-up work.
bool play(const Request& request)
{
    const auto scenes = bw::developer_scenes();
    const auto scene = std::ranges::find(scenes, request.name, &bw::DeveloperScene::name);
    if (scene == scenes.end())
        throw std::runtime_error("no scene is called \"" + request.name + "\"; --list names them");

    // The folder and the window are declared before the runtime, so they are destroyed after it
    // and it can use both until its end.
    const engine::TemporaryDir data_dir;
    engine::RunOptions options = bw::Personality::run_options(data_dir.path());
    std::optional<engine::Window> window;
    // A window is opened only without a frame count. Unattended runs get a fixed seed instead, so
    // that their random numbers repeat from run to run.
    if (request.frames < 0)
        options.window = &window.emplace(bw::Personality::open_window());
    else
        options.seed = 1;

    engine::Runtime run(std::move(options));
    bw::Personality::run({.show_splash = false});
    // Has to come before the scene opens, since scenes read the language while they build, as the
    // list items do for their tab names.
    if (request.chinese)
        bw::UtilData::set_language(bw::Language::chinese);
    if (!engine::guarded([&] { scene->open(request.arguments); }))
        return false;
    if (window)
        engine::run_frame_loop();
    else
        play_unattended(run, request);
    // Also covers faults that were caught while frames ran and did not end the program.
    return run.fault_count() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    bool list = false;
    CLI::App command("Opens a developer scene of Bubblewick. The status is non-zero after any fault.");
    command.add_option("name", request.name, "The scene");
    command.add_option("arguments", request.arguments, "What the scene takes, such as a level number");
    command.add_flag("--list", list, "Name all scenes");
    command.add_flag("--chinese", request.chinese, "Show it in Chinese");
    // Negative counts are refused, which leaves the default of -1 as the sole sign for a window.
    auto* frames = command.add_option("--frames", request.frames, "Run this many frames without a window, then end")
                       ->check(CLI::NonNegativeNumber);
    command.add_option("--screenshot", request.screenshot, "Save the last frame as a PNG")->needs(frames);
    // Returns from main by itself on a bad command line or after printing the help.
    CLI11_PARSE(command, argc, argv);

    // The name is not a required option, so that --list works alone. With neither, play throws
    // because no scene has an empty name.
    if (list) {
        for (const bw::DeveloperScene& scene : bw::developer_scenes())
            fmt::print("{}\n", scene.name);
        return EXIT_SUCCESS;
    }
    try {
        return play(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        engine::log_line("bubblewick-scenes: {}", error.what());
        return EXIT_FAILURE;
    }
}
