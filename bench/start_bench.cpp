// How long the game takes from its start to the first frame of the title screen, against a bare SDL program's first
// frame, both in a real window. Each is a fresh process with a probe preloaded that marks each frame it shows.
#include "bench/child_process.h"
#include "engine/storage/folders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace bench;

constexpr double splash_seconds = 0.1;
// What the window manager logs when it builds a window for its first show; the frame drawn next shows it.
const std::string title_built = "没有初始化：load";
const std::string presented = "presented";

std::vector<std::string> probed()
{
    return {"LD_PRELOAD=" + (programs_dir() / "bubblewick-present-probe.so").string()};
}

// From the start of the process until the frame after `after` (or the first frame) has been shown.
double seconds_to_frame(ChildProcess& program, const std::string& after = {})
{
    bool waiting = !after.empty();
    while (const auto line = program.read_err()) {
        if (waiting && *line == after)
            waiting = false;
        else if (!waiting && *line == presented)
            return std::chrono::duration<double>(Clock::now() - program.started()).count();
    }
    throw std::runtime_error("the program ended before the frame" + (after.empty() ? "" : " after " + after));
}

double bare_first_frame()
{
    ChildProcess bare(programs_dir() / "bubblewick-bare",
                      {.arguments = {(programs_dir().parent_path() / "assets").string()},
                       .environment = probed(),
                       .err = ChildProcess::Output::read});
    return seconds_to_frame(bare);
}

double game_to_title(const std::filesystem::path& data_dir)
{
    ChildProcess game(programs_dir() / "bubblewick", {.arguments = {"--data-dir", data_dir.string()},
                                                      .environment = probed(),
                                                      .out = ChildProcess::Output::discarded,
                                                      .err = ChildProcess::Output::read});
    return seconds_to_frame(game, title_built) - splash_seconds;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void start_to_title_against_bare(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display; ./dev bench starts one");
        return;
    }
    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> again;
    for (auto _ : state) {
        const engine::TemporaryDir data;
        bare.push_back(bare_first_frame());
        first.push_back(game_to_title(data.path()));
        again.push_back(game_to_title(data.path()));
        state.SetIterationTime(again.back());
    }
    state.counters["bare_ms"] = 1000 * median(bare);
    state.counters["first_start_ms"] = 1000 * median(first);
    state.counters["start_ms"] = 1000 * median(again);
    state.counters["times_bare"] = std::max(median(first), median(again)) / median(bare);
    state.SetLabel("less the splash; goal: times_bare at most 1.5");
}
BENCHMARK(start_to_title_against_bare)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
