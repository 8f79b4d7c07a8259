// bubblewick-bake: bakes the text sources under assets/ into the files that the game loads.
#include "bake/bakery.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

int main(int argc, char** argv)
{
    std::string sources;
    std::string output;
    unsigned jobs = std::thread::hardware_concurrency();

    CLI::App options("Bakes Bubblewick's assets.");
    options.add_option("sources", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "The folder to bake into")->required();
    options.add_option("-j,--jobs", jobs, "How many sources to bake at once");
    CLI11_PARSE(options, argc, argv);

    try {
        const auto outcome = bw::bake::bake_all(sources, output, jobs);
        for (const std::string& failure : outcome.failures)
            fmt::print(stderr, "error: {}\n", failure);
        fmt::print("{} baked, {} up to date, {} failed\n", outcome.baked, outcome.up_to_date, outcome.failures.size());
        return outcome.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
