// The game's memory against the bare program's, each a fresh process off the screen: the peak after the map and three
// levels, and what is held after many levels have been entered and left. Each is measured with the OpenGL renderer
// and with SDL's own software renderer, because a software OpenGL driver keeps growing caches of its own.
#include "bench/child_process.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace bench;

std::vector<std::string> off_screen(const benchmark::State& state)
{
    std::vector<std::string> settings{"SDL_VIDEODRIVER=offscreen"};
    if (state.range(0) == 1)
        settings.emplace_back("SDL_RENDER_DRIVER=software");
    return settings;
}

// The game run by the driver, with its standard output read for the answers.
class DrivenGame {
public:
    explicit DrivenGame(const benchmark::State& state)
        : game_(programs_dir() / "bubblewick-drive", {.environment = off_screen(state)})
    {
    }

    std::string ask(const std::string& request)
    {
        game_.write_line(request);
        const auto answer = game_.read_out();
        if (!answer || answer->find("\"ok\":true") == std::string::npos)
            throw std::runtime_error(request + " was answered with " + answer.value_or("nothing"));
        return *answer;
    }
    void step(int frames, bool draw = false)
    {
        ask(fmt::format(R"({{"do": "step", "frames": {}, "draw": {}}})", frames, draw));
    }
    void tap(const std::string& window, const std::string& widget)
    {
        ask(fmt::format(R"({{"do": "tap", "window": "{}", "widget": "{}"}})", window, widget));
    }
    // Each frame of `seconds` drawn, with a shot every half second.
    void play(double seconds)
    {
        for (int round = 0; round < seconds * 2; ++round) {
            for (const char* phase : {"began", "ended"})
                ask(fmt::format(R"({{"do": "touch", "phase": "{}", "x": 320, "y": 700}})", phase));
            step(30, true);
        }
    }
    // The pause button waits while a shot is under way.
    void pause()
    {
        constexpr int tries = 10;
        for (int attempt = 0; attempt < tries; ++attempt) {
            tap("fight", "pause_btn");
            step(45, true);
            if (ask(R"({"do": "windows"})").find("\"pause\"") != std::string::npos)
                return;
            step(60);
        }
        throw std::runtime_error("the pause dialog does not open");
    }
    void reach_map()
    {
        step(60, true);
        tap("load", "getItem");
        step(170, true);
    }

    double status_mb(const std::string& field) const { return game_.status_mb(field); }

private:
    ChildProcess game_;
};

double bare_peak_mb(const benchmark::State& state)
{
    ChildProcess bare(
        programs_dir() / "bubblewick-bare",
        {.arguments = {(programs_dir().parent_path() / "assets").string()}, .environment = off_screen(state)});
    if (bare.read_out() != "drawn")
        throw std::runtime_error("the bare program did not draw");
    return bare.status_mb("VmHWM");
}

void peak_after_map_and_three_levels(benchmark::State& state)
{
    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        bare = std::max(bare, bare_peak_mb(state));
        DrivenGame game(state);
        game.reach_map();
        for (const int level : {1, 2, 3}) {
            game.ask(fmt::format(R"({{"do": "enter", "level": {}}})", level));
            game.play(5);
        }
        ours = std::max(ours, game.status_mb("VmHWM"));
    }
    state.counters["bare_mb"] = bare;
    state.counters["peak_mb"] = ours;
    state.counters["more_than_bare_mb"] = ours - bare;
    state.SetLabel("goal: more_than_bare_mb at most 60");
}
BENCHMARK(peak_after_map_and_three_levels)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Story levels without a tutorial, which chapters one and two hold; a player can reach all of them.
constexpr std::array levels{8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

// What is held after a level moves by a few megabytes with the level and with the graphics driver's caches, so each
// figure is the median over the five levels around it.
double median_around(const std::vector<double>& held_after, int entered)
{
    constexpr int reach = 2;
    std::vector<double> around(held_after.begin() + entered - 1 - reach, held_after.begin() + entered + reach);
    std::ranges::nth_element(around, around.begin() + reach);
    return around[reach];
}

void held_after_many_levels(benchmark::State& state)
{
    constexpr int few = 10;
    constexpr int many = 200;
    double after_few = 0;
    double after_many = 0;
    for (auto _ : state) {
        DrivenGame game(state);
        game.reach_map();
        std::vector<double> held_after;
        for (int entered = 1; entered <= many + 2; ++entered) {
            game.ask(fmt::format(R"({{"do": "enter", "level": {}}})", levels[entered % levels.size()]));
            game.step(150);
            game.play(0.5);
            game.step(120);
            game.pause();
            game.tap("pause", "levelItem");
            game.step(160);
            game.step(10, true);
            held_after.push_back(game.status_mb("VmRSS"));
        }
        after_few = median_around(held_after, few);
        after_many = median_around(held_after, many);
    }
    state.counters["after_10_mb"] = after_few;
    state.counters["after_200_mb"] = after_many;
    state.counters["growth_mb"] = after_many - after_few;
    state.SetLabel("medians of five levels; goal: growth_mb within 2");
}
BENCHMARK(held_after_many_levels)->ArgName("software")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
