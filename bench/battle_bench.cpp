// The cost of play without drawing: a 40-row level under constant fire, from its intro to its result.
#include "battle/bubbles/ballgun.h"
#include "battle/scenes/battle_scene.h"
#include "bench/busy_level.h"
#include "drive/driver.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

using namespace bw;

constexpr int level_id = 50;
// From the win until just before its dialog, which reads its own files.
constexpr int celebration_steps = 137;

// step_seconds holds one entry for each timed step, in order; the steps taken while waiting for
// the gun are in neither figure.
struct Play {
    std::vector<double> step_seconds;
    int files_read = 0;
    bool won = false;
};

// Plays one level to its result, with the seed feeding both the game and the aim.
Play play_level(std::uint64_t seed)
{
    Driver game({.seed = seed, .start = {.show_splash = false}, .log = [](std::string_view) {}});
    game.level(bench::busy_level(level_id));
    game.enter(level_id);
    const ballgun& gun = BattleManager::battle()->gun();
    while (!gun.ready())
        game.step(1);

    Play play;
    engine::Random aim(seed);
    // Taken once the gun is ready, so files read while the level loads do not count.
    const int files_before = engine::files().read_count();
    // The tap is inside the timing, so a step that fires also bears the cost of launching the
    // shot.
    const auto timed_step = [&] {
        const auto start = std::chrono::steady_clock::now();
        if (gun.ready() && gun.get_canshoot())
            game.tap({aim.between(120, 520), 600});
        game.step(1);
        play.step_seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    while (BattleManager::isWin() == WinState::playing)
        timed_step();
    play.won = BattleManager::isWin() == WinState::won;
    // A lost level skips this loop; its steps are thrown away by the caller anyway.
    for (int step = 0; play.won && step < celebration_steps; ++step)
        timed_step();
    play.files_read = engine::files().read_count() - files_before;
    return play;
}

// One level for each iteration, taken together. Blind fire loses some seeds; those are left out.
Play play_won_levels(benchmark::State& state)
{
    Play all;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Play play;
        // The seed runs on across iterations: if seed 1 loses and seed 2 wins, the next iteration
        // starts at seed 3.
        while (!play.won)
            play = play_level(++seed);
        all.step_seconds.insert(all.step_seconds.end(), play.step_seconds.begin(), play.step_seconds.end());
        all.files_read += play.files_read;
        // Only the steps of the won level are reported, without loading or lost attempts. This
        // needs UseManualTime where the benchmark is registered.
        state.SetIterationTime(std::reduce(play.step_seconds.begin(), play.step_seconds.end()));
    }
    return all;
}

void battle_step(benchmark::State& state)
{
    std::vector<double> steps = play_won_levels(state).step_seconds;
    std::ranges::sort(steps);
    // With 1000 sorted steps this is index 990, the tenth slowest.
    state.counters["p99_ms"] = 1000 * steps[steps.size() * 99 / 100];
    state.counters["worst_ms"] = 1000 * steps.back();
    state.SetLabel("goal: p99_ms at most 0.25");
}

void battle_files_read(benchmark::State& state)
{
    // A total over all iterations, not a mean for each level.
    state.counters["files"] = play_won_levels(state).files_read;
    state.SetLabel("goal: none");
}

void battle_against_real_time(benchmark::State& state)
{
    const std::vector<double> steps = play_won_levels(state).step_seconds;
    // The time these steps would last at normal speed. A ratio of 500 means that one second of
    // play costs 2 ms of work.
    const double real_seconds = static_cast<double>(steps.size()) / engine::steps_per_second;
    state.counters["times_faster"] = real_seconds / std::reduce(steps.begin(), steps.end());
    state.SetLabel("goal: at least 500");
}

BENCHMARK(battle_step)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(battle_files_read)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(battle_against_real_time)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
