// One run of a program on the engine: the owner of its scene, its services and all of its state.
#pragma once

#include "engine/core/log.h"

#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;
class Window;

struct RunOptions {
    std::filesystem::path asset_dir;
    // Where the run may write: the store and the downloads.
    std::filesystem::path data_dir;
    std::uint64_t seed = 0;
    // With a time, the wall clock starts there and moves with the steps.
    std::optional<std::time_t> clock;
    // Without a window the run is silent and draws off screen. The window must outlive the run.
    Window* window = nullptr;
    LogSink log = write_to_stderr;
};

// A process has at most one at a time. Code reaches its services through free functions that stand beside their
// types: scheduler(), files(), textures(), input(), rng(), run_state<T>() and so on.
class Runtime {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;
    struct Services;

    // Throws std::runtime_error when another process is running on the same data folder.
    explicit Runtime(RunOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();

    const RunOptions& options() const { return options_; }
    Services& services() { return *services_; }

    // Makes a node the root of what is stepped, drawn and touched.
    void run_scene(std::shared_ptr<Node> scene);
    Node* scene() const { return scene_.get(); }

    // Advances a sixtieth of a second: actions first, then scheduled functions, then the store's commit. Never draws.
    void step();
    std::int64_t step_count() const { return step_count_; }

    // Draws the scene into the renderer's frame. Never changes the game.
    void draw();

    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    const LogSink& log_sink() const { return options_.log; }
    void set_log_sink(LogSink sink) { options_.log = std::move(sink); }

    const ErrorHandler& error_handler() const { return error_handler_; }
    void set_error_handler(ErrorHandler handler) { error_handler_ = std::move(handler); }

    // Errors in callbacks, and missing or malformed files and glyphs, so far.
    int fault_count() const { return fault_count_; }
    void count_fault() { ++fault_count_; }

private:
    RunOptions options_;
    ErrorHandler error_handler_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<Node> scene_;
    std::int64_t step_count_ = 0;
    int fault_count_ = 0;
    bool quit_requested_ = false;
};

// The current run; a fault when there is none.
Runtime& runtime();

} // namespace engine
