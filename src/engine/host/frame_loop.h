// Plays the current run in its window: mouse for finger, fixed steps, and sleep between frames.
#pragma once

#include <functional>

namespace engine {

struct HostHooks {
    std::function<void()> on_background;
    std::function<void()> on_foreground;
    std::function<void()> on_quit;
};

// Returns when the window is closed, on SIGINT or SIGTERM, or when the run asks to quit.
void run_frame_loop(const HostHooks& hooks = {});

} // namespace engine
