// Lets a seeded monkey loose on the game, seed after seed, and prints a line of what it met.
#include "monkey/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <iostream>

// Runs the seeds one after another, since a process may play only one game at a time, and exits
// with failure if at least one run reported a problem.
int main(int argc, char** argv)
{
    std::uint64_t seeds = 8;
    std::uint64_t first_seed = 1;
    int inputs = 1000;
    CLI::App command("Plays Bubblewick with random inputs on many seeds, and reports every fault, every balance below "
                     "zero and every screen from which the map is out of reach. The seed chooses the starting "
                     "record, and whether payments wait for an answer.");
    command.option_defaults()->always_capture_default();
    // The lower bound of 1 keeps the last seed in the summary, first_seed + seeds - 1, from
    // falling below the first.
    command.add_option("--seeds", seeds, "Runs, each on a fresh player record")->check(CLI::Range(1, 1'000'000));
    command.add_option("--first-seed", first_seed, "The seed of the first run; the others count up from it");
    command.add_option("--inputs", inputs, "Inputs of each run")->check(CLI::Range(1, 10'000'000));
    bool trace = false;
    command.add_flag("--trace", trace, "Write each input to standard error, with the windows that it met");
    // On bad arguments or a request for help this macro itself returns from main, so no run
    // begins.
    CLI11_PARSE(command, argc, argv);

    // A steady clock, so that a change of the system time cannot distort the measured duration.
    const auto began = std::chrono::steady_clock::now();
    bw::MonkeyReport total;
    int failed_runs = 0;
    for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
        // The remainder by four picks the record and the next bit the bridge, so eight seeds in a
        // row meet each pairing once. Seed 1 gives mid_game without the bridge, seed 5 mid_game
        // with it, and seed 8 fresh without it.
        const bw::MonkeyRun run{.seed = seed,
                                .record = bw::starting_record_of_seed(seed),
                                .inputs = inputs,
                                .bridge = seed / bw::starting_record_count % 2 == 1,
                                .trace = trace};
        const bw::MonkeyReport report = bw::play_monkey(run);
        // Problems go to standard error as each run ends, which leaves standard output to the
        // summary line.
        for (const std::string& problem : report.problems)
            std::cerr << problem << std::flush;
        // Adds one for a failed run, however many problems it lists.
        failed_runs += !report.problems.empty();
        total.inputs += report.inputs;
        total.inputs_home += report.inputs_home;
        // Sets are merged, so a window met in several runs counts once, while the inputs and
        // payments are summed.
        total.windows_seen.insert(report.windows_seen.begin(), report.windows_seen.end());
        total.windows_over_level.insert(report.windows_over_level.begin(), report.windows_over_level.end());
        total.payments_granted += report.payments_granted;
        total.payments_refused += report.payments_refused;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - began;
    std::cout << fmt::format("monkey: seeds {} to {}, {} inputs, {} failed runs, {} inputs back to the map, {} windows "
                             "seen, {} over a level ({}), {} payments granted and {} refused, {:.1f} s\n",
                             first_seed, first_seed + seeds - 1, total.inputs, failed_runs, total.inputs_home,
                             total.windows_seen.size(), total.windows_over_level.size(),
                             fmt::join(total.windows_over_level, " "), total.payments_granted, total.payments_refused,
                             seconds.count());
    return failed_runs == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
