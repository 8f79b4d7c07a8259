// Plays levels on many seeds and prints a JSON line of figures for each.
#include "autoplay/workers.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <regex>
#include <span>
#include <thread>

namespace {

using bw::TrialResult;
// Nothing stands for the endless mode.
using Level = std::optional<int>;

// Turns the items into levels in the order given, keeping repeats. "7" gives one level, "1-12"
// gives twelve, and "endless" gives an empty one. At most four digits are accepted, which keeps
// `stoi` within range.
std::vector<Level> parse_levels(const std::vector<std::string>& items)
{
    const std::regex range(R"((\d{1,4})(?:-(\d{1,4}))?)");
    std::vector<Level> levels;
    for (const std::string& item : items) {
        const std::size_t before = levels.size();
        if (item == "endless") {
            levels.emplace_back();
        } else if (std::smatch ends; std::regex_match(item, ends, range)) {
            const int last = std::stoi(ends[ends[2].matched ? 2 : 1]);
            for (int level = std::stoi(ends[1]); level <= last; ++level)
                levels.emplace_back(level);
        }
        // An item that added nothing is refused. That covers text that fits no pattern as well as
        // a backward range such as 12-1, whose loop never runs.
        if (levels.size() == before)
            throw std::runtime_error("not a level, a range such as 1-12, or endless: " + item);
    }
    return levels;
}

// Sums up the runs of one level. There must be at least one run, since `most` reads the place
// runs.size() - 1; the range check on --seeds sees to that.
nlohmann::ordered_json figures(Level level, std::span<const TrialResult> runs)
{
    const auto ranked = [&](int TrialResult::*figure, std::size_t place) {
        std::vector<TrialResult> sorted(runs.begin(), runs.end());
        std::ranges::sort(sorted, {}, figure);
        return sorted[place].*figure;
    };
    const auto most = [&](int TrialResult::*figure) { return ranked(figure, runs.size() - 1); };
    // With an even count this is the upper of the two middle values: of 20 runs it takes place 10,
    // the eleventh smallest.
    const auto median = [&](int TrialResult::*figure) { return ranked(figure, runs.size() / 2); };

    // An ordered_json keeps the order of insertion, so setting "level" again below changes its
    // value but leaves it first in the line.
    nlohmann::ordered_json line{{"level", "endless"}, {"runs", runs.size()}};
    if (level) {
        line["level"] = *level;
        line["wins"] = std::ranges::count(runs, true, &TrialResult::won);
        line["three_stars"] = std::ranges::count(runs, bw::max_stars, &TrialResult::stars);
    } else {
        line["median_chunk_changes"] = median(&TrialResult::chunk_changes);
        line["misplaced"] = most(&TrialResult::misplaced);
    }
    line["best_score"] = most(&TrialResult::score);
    line["median_score"] = median(&TrialResult::score);
    line["median_shots"] = median(&TrialResult::shots);
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> level_list{"1-100"};
    std::size_t seeds = 20;
    std::uint64_t first_seed = 1;
    bw::Skill skill;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the floor of one job.
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    CLI::App command("Plays Bubblewick's levels and prints a JSON line for each. See docs/levels.md.");
    // Has to come before the options are added, as each takes over these defaults when it is
    // created.
    command.option_defaults()->always_capture_default();
    command.add_option("--levels", level_list, "Such as 7, 1-12,24 or endless")->delimiter(',');
    command.add_option("--seeds", seeds, "Runs of each level")->check(CLI::Range(1, 10'000));
    command.add_option("--first-seed", first_seed, "The seed of the first run; the others count up from it");
    command.add_option("--aim-error", skill.aim_error, "Each shot is off by up to so many degrees either way")
        ->check(CLI::Range(0.0, 60.0));
    command.add_option("--seconds-per-shot", skill.seconds_per_shot, "The least time between two shots")
        ->check(CLI::Range(1.0, 60.0));
    command.add_option("--jobs", jobs, "Runs played at once")->check(CLI::Range(1, 256));
    CLI11_PARSE(command, argc, argv);

    try {
        const std::vector<Level> levels = parse_levels(level_list);
        std::vector<bw::Trial> trials;
        // All runs of a level are adjacent, and each level gets the same seeds. The slices below
        // rely on results coming in the order of the trials: with 20 seeds, the third level owns
        // results 40 to 59.
        for (const Level level : levels) {
            for (std::size_t run = 0; run < seeds; ++run)
                trials.push_back({level, first_seed + run, skill});
        }
        const std::vector<TrialResult> results = bw::play_trials(trials, jobs);
        for (std::size_t index = 0; index < levels.size(); ++index)
            std::cout << figures(levels[index], std::span(results).subspan(index * seeds, seeds)) << '\n';
        // Checked after printing, so the figures still come out when faults make the program
        // return failure.
        if (std::ranges::any_of(results, &TrialResult::faults))
            throw std::runtime_error("the game met faults, which its log above names");
    } catch (const std::exception& error) {
        engine::log_line("bubblewick-autoplay: {}", error.what());
        return EXIT_FAILURE;
    }
}
