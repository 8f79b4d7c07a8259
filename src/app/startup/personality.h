// The game's start-up: one call that builds everything within the current run.
#pragma once

#include "engine/core/runtime.h"
#include "engine/host/window.h"

namespace bw {

struct StartOptions {
    // A developer scene starts on an empty screen.
    bool show_splash = true;
    // Opens the developer console, which runs whatever its endpoint sends.
    bool developer_mode = false;
    std::string console_endpoint = "ws://127.0.0.1:8001/";
};

class Personality {
public:
    // The options of a run of this game, with its assets found and the generator seeded from the clock.
    static engine::RunOptions run_options(std::filesystem::path data_dir);
    static engine::Window open_window();

    // An error ends the start-up where it stands, and is reported.
    static void run(const StartOptions& options = {});
    static const StartOptions& options();
};

} // namespace bw
