// The hooks through which the host application tells the game what happens around it.
#pragma once

#include "engine/host/frame_loop.h"

#include <string>

namespace bw {

class AppMessages {
public:
    // Quit, background and foreground, for the desktop host's frame loop.
    static engine::HostHooks host_hooks();

    static void OnQuit();
    static void OnUpdateBegin() {}
    static void OnUpdateProgress() {}
    static void OnUpdateEnd() {}
    static void OnEnterBackground() {}
    static void OnEnterForeground() {}

    // Runs the text as Lua, in developer mode only.
    static void OnRemoteDebugger(const std::string& text);

    // The module loader calls these through Lua's AppMessages, where a developer may put others in their place.
    static void before_require(const std::string& /*module*/) {}
    static void after_require(const std::string& /*module*/) {}
    static void reload_module(const std::string& /*module*/) {}

    static void close_connect_message();
};

} // namespace bw
