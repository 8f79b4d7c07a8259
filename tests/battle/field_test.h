// The fixture for play on a small level, with real touches in the real game.
#pragma once

#include "battle/bubbles/ballgun.h"
#include "battle/layers/bubble_layer.h"
#include "battle/scenes/battle_scene.h"
#include "support/game_test.h"

#include <map>
#include <string>
#include <vector>

// Rows drawn as in the level files.
using Drawing = std::vector<std::string>;

class FieldTest : public GameTest {
protected:
    // No tutorial or other rule goes with this number.
    static constexpr int plain_level = 50;

    FieldTest();

    // Starts the game, with windows that only note what they are given in place of the three results.
    void start_game();
    static bw::GridRows cells(const Drawing& drawing);
    static std::vector<bw::BallFace> faces(const std::vector<int>& codes);

    // Enters `level` with this grid and these first shots, and waits until the launcher is loaded.
    void begin(const Drawing& drawing, const std::vector<int>& shots);
    // Also waits until the grid has come down into reach.
    void play(const Drawing& drawing, const std::vector<int>& shots);

    // Steps until the condition holds, and gives the number of steps. Fails after a minute.
    int step_until(const std::function<bool()>& condition);
    void wait_for_launcher();
    // Taps the cell's place on the screen.
    void fire_at(int row, int column);
    // Fires, and waits until the launcher is free again or the level is over.
    void shoot_at(int row, int column);
    void load(bw::BallType booster);

    bw::BattleScene& scene() { return *bw::BattleManager::battle(); }
    bw::BattleState now() { return game->battle().value(); }
    Drawing drawn();

    bw::BattleConfig level;
    // The data that each result window has been opened with.
    std::map<std::string, std::vector<int>> opened;
};
