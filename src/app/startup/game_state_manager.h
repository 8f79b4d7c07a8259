// The chain of start-up states: "update", "loading", "login" and then "scene" for the rest of the run.
#pragma once

#include "shell/engine_names.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace bw {

class GameStateManager {
public:
    static void init(NodePtr root);
    static const NodePtr& get_game_root();

    // False for a name that is no state.
    static bool set_state(std::string_view name);
    static std::optional<std::string_view> get_state();

    // The game tick counts seconds for the connection watchdog. Once stopped it cannot be started again.
    static void start_game_tick();
    static void stop_game_tick();
    static int get_total_seconds();
    static double get_total_milliseconds();
    static void second_tick();
    // After too many checks with no reset it tells the player that the connection is lost, and stops the tick.
    static void connect_check();
    static void reset_connect_check_count();

    // Listeners for the call client's connection events. A success logs in with LoginManager's server data.
    static void ConnSuccess(const std::string& event);
    static void ConnFailure(const std::string& event);
    static void ConnClose(const std::string& event);
};

// The folder whose files win over the packaged ones.
std::filesystem::path createDownloadDir();
void addSearchPath(const std::filesystem::path& folder, bool first);

} // namespace bw
