// How long a window takes to show the first time in a run, from the call until its first frame has been drawn, and
// the same for entering a level. What a window loads then is loaded from the disk, as it is for a player.
#include "app/window_registry.h"
#include "drive/driver.h"
#include "player/util_data.h"
#include "ui/window/game_ui_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

using namespace bw;

constexpr int level_without_tutorial = 10;
// Long enough for any window to slide in or out, and for the curtain to close and open.
constexpr double settle_seconds = 2.7;

// The windows of a level, and what they are shown with.
const std::map<std::string, int> shown_with{
    {"fightshop", 1},     {"leave", 1},   {"lost", 1234567}, {"result", 1234567},
    {"unlimit", 1234567}, {"teach_2", 1}, {"teach_7", 1},    {"start", level_without_tutorial},
};
const std::vector<std::string> of_a_level{"fight",   "fightshop", "leave",   "lost",    "result",  "unlimit",
                                          "teach_1", "teach_2",   "teach_3", "teach_4", "teach_5", "teach_6",
                                          "teach_7", "teach_8",   "teach_9", "pause"};

// A drawing step waits until its frame has really been drawn.
void finish_frame(Driver& game)
{
    game.step(1, true);
}

template <class Act>
double seconds_to_first_frame(Driver& game, Act act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    finish_frame(game);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Steps, drawing each frame, until the window shows; gives the time of that frame.
double seconds_of_frame_that_shows(Driver& game, const std::string& key)
{
    for (int frame = 0; frame < 10 * 60; ++frame) {
        const double seconds = seconds_to_first_frame(game, [] {});
        if (GameUIManager::is_showing(key))
            return seconds;
    }
    throw std::runtime_error("the window " + key + " never showed");
}

void clear_screen(Driver& game)
{
    for (const std::string& key : game.windows())
        GameUIManager::hide_window(key);
    game.wait(settle_seconds);
}

struct Shows {
    std::map<std::string, double> seconds;
    double entering = 0;
};

Shows first_shows()
{
    // In a real window pictures are decoded as they are loaded, as they are for a player. Without waiting for the
    // display, a frame costs only its work.
    std::optional<engine::Window> window;
    if (std::getenv("DISPLAY"))
        window = engine::Window::open({.title = "Bubblewick", .vsync = false});
    Driver game({.log = [](std::string_view) {}, .window = window ? &*window : nullptr});
    Shows shows;
    shows.seconds["load"] = seconds_of_frame_that_shows(game, "load");
    UtilData::set_awradDaily_open(1, true);
    game.wait(settle_seconds);
    // Between the title and the map, a player's tap and the closing curtain take at least this long in real time.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.tap("load", "getItem");
    shows.seconds["home"] = seconds_of_frame_that_shows(game, "home");
    game.wait(settle_seconds);

    for (const auto& [key, factory] : game_windows()) {
        if (shows.seconds.contains(key) || key == "loading" || std::ranges::count(of_a_level, key))
            continue;
        clear_screen(game);
        const auto shown = shown_with.find(key);
        shows.seconds[key] = seconds_to_first_frame(
            game, [&] { shown == shown_with.end() ? game.show(key) : game.show(key, shown->second); });
    }

    clear_screen(game);
    shows.entering = seconds_to_first_frame(game, [&] { game.enter(level_without_tutorial); });
    shows.seconds["fight"] = shows.entering;
    game.wait(settle_seconds);
    for (const std::string& key : of_a_level) {
        if (shows.seconds.contains(key))
            continue;
        if (!game.battle())
            game.enter(level_without_tutorial);
        const auto shown = shown_with.find(key);
        shows.seconds[key] = seconds_to_first_frame(
            game, [&] { shown == shown_with.end() ? game.show(key) : game.show(key, shown->second); });
        game.wait(settle_seconds);
        for (const std::string& showing : game.windows()) {
            if (showing != "fight")
                GameUIManager::hide_window(showing);
        }
        game.wait(settle_seconds);
    }
    return shows;
}

void first_show_of_each_window(benchmark::State& state)
{
    std::map<std::string, double> worst;
    double entering = 0;
    for (auto _ : state) {
        const Shows shows = first_shows();
        for (const auto& [key, seconds] : shows.seconds)
            worst[key] = std::max(worst[key], seconds);
        entering = std::max(entering, shows.entering);
    }
    const auto slowest = std::ranges::max_element(worst, {}, [](const auto& entry) { return entry.second; });
    std::string label;
    for (const auto& [key, seconds] : worst)
        label += fmt::format("{} {:.0f}, ", key, 1000 * seconds);
    state.counters["windows"] = static_cast<double>(worst.size());
    state.counters["worst_ms"] = 1000 * slowest->second;
    state.counters["enter_level_ms"] = 1000 * entering;
    state.SetLabel(std::string(std::getenv("DISPLAY") ? "in a window" : "off screen") + "; slowest " + slowest->first +
                   "; goal: at most 50 ms each. " + label);
}
BENCHMARK(first_show_of_each_window)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
