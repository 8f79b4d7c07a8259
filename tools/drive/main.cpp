// Drives the game from outside: a JSON request a line on standard input, an answer a line on standard output.
#include "drive/driver.h"
#include "drive/protocol.h"

#include <CLI/CLI.hpp>

#include <iostream>

// One driver serves the whole input, so each request acts on the state the earlier ones left. The
// end of the input ends the program normally.
int main(int argc, char** argv)
{
    bw::DriveOptions options;
    CLI::App command("Runs Bubblewick without a window, one JSON request a line. See docs/driving.md.");
    command.add_option("--data-dir", options.data_dir,
                       "Where the player record is kept (default: a throw-away folder)");
    command.add_option("--seed", options.seed, "Seed of the random generator")->capture_default_str();
    command.add_option("--clock", options.clock, "Local time at the start, such as 2027-01-31T12:00:00");
    command.add_flag("--bridge", options.bridge, "Install a phone bridge whose payments wait for the request \"pay\"");
    // Returns from `main` by itself for a bad option or a request for help.
    CLI11_PARSE(command, argc, argv);

    // Catches what no answer can carry, such as a malformed `--clock`, which the constructor
    // refuses.
    try {
        bw::Driver driver(options);
        // `endl` flushes, so a script waiting on a pipe gets each answer before it sends more.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << bw::answer(driver, line) << std::endl;
    } catch (const std::exception& error) {
        engine::log_line("bubblewick-drive: {}", error.what());
        return EXIT_FAILURE;
    }
}
