// The whole real game with no window and no sound, on a clock that moves only when told to.
#pragma once

#include "app/startup/personality.h"
#include "drive/battle_state.h"
#include "engine/scene/touch.h"
#include "engine/storage/folders.h"
#include "engine/storage/store.h"
#include "levels/battle_config.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw {

class WaitingBridge;

// A request that cannot be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// From the form 2027-01-31T12:00:00.
std::time_t parse_local_time(const std::string& text);

struct DriveOptions {
    // A throw-away folder when empty.
    std::filesystem::path data_dir;
    std::uint64_t seed = 1;
    // Local time; the present when empty.
    std::string clock;
    // Installs a phone bridge whose payments wait for `pay`.
    bool bridge = false;
    StartOptions start;
    engine::LogSink log = engine::write_to_stderr;
    // Draws in this window, as the game does, rather than off the screen.
    engine::Window* window = nullptr;
};

struct ShownWidget {
    std::string name;
    bool touchable = false;
    // On the screen.
    engine::Rect box;
    std::string text;
};

class Driver {
public:
    explicit Driver(const DriveOptions& options = {});

    // Drawn frames are presented, each once the one before it has been drawn.
    void step(int frames, bool draw = false);
    void wait(double seconds);

    void touch(engine::TouchPhase phase, engine::Vec2 point);
    // A touch that begins and ends at one point.
    void tap(engine::Vec2 point);
    // At the centre of the window's first visible widget of that name, or at a path such as "row_2/buy". Whatever
    // covers the widget there gets the tap.
    void tap(const std::string& window, const std::string& widget);
    void key(engine::Key key);

    // The player record. Nothing for a key that was never written.
    std::optional<engine::Store::Value> get(std::string_view key) const;
    void set(std::string_view key, engine::Store::Value value);
    // Saves what was written since the last step.
    void save();

    // Registers a story level in place of any with its id.
    void level(BattleConfig record);
    // These end a running battle, hide the windows, wait until those have gone and enter the new one. They cost no
    // life.
    void enter(int level);
    void enter_endless();
    // Nothing while none runs.
    std::optional<BattleState> battle() const;

    // Answers the oldest waiting payment and gives its pay code.
    std::string pay(std::string_view result);

    // The keys of the windows on screen, sorted.
    std::vector<std::string> windows() const;
    // The visible widgets of a window on screen, each before its children.
    std::vector<ShownWidget> tree(const std::string& window) const;
    // Found as for a tap.
    ShownWidget widget(const std::string& window, const std::string& name) const;
    void show(const std::string& window, std::optional<int> data = {});

    void set_clock(const std::string& local_time);
    void screenshot(const std::string& file);
    int faults() const { return run_.fault_count(); }

private:
    std::optional<engine::TemporaryDir> throw_away_dir_;
    engine::Runtime run_;
    // The run owns it.
    WaitingBridge* bridge_ = nullptr;
};

} // namespace bw
