// The fixture for tests of the whole game, driven from outside as a player would.
#pragma once

#include "drive/driver.h"
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <optional>

// A test fails if a run ends with any fault.
class GameTest : public testing::Test {
protected:
    ~GameTest() override { quit(); }

    // Starts the game with `options`, or starts it again on the same player record.
    bw::Driver& start()
    {
        quit();
        return game.emplace(options);
    }

    void quit()
    {
        if (game) {
            EXPECT_EQ(game->faults(), 0) << log.text();
        }
        game.reset();
    }

    CapturedLog log;
    engine::TemporaryDir data_dir;
    bw::DriveOptions options{.data_dir = data_dir.path(), .clock = "2027-01-15T12:00:00", .log = log.sink()};
    std::optional<bw::Driver> game;
};
