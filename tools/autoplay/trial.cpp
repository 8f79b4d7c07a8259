/*
 * Plays one battle from start to end in a game of its own and gathers its figures. `play_trial`
 * enters the level or the endless mode and hands the player to `play_out`, which also checks the
 * grid each time the bubble layer is replaced.
 */
#include "autoplay/trial.h"

#include "battle/layers/bubble_layer.h"
#include "battle/scenes/battle_scene.h"
#include "levels/catalogue.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bw {
namespace {

int misplaced_bubbles()
{
    const double top = BattleManager::topheight();
    std::set<std::pair<int, int>> taken;
    int misplaced = 0;
    for (const hitchball* bubble : BattleManager::gethitchlist()) {
        const Point centre = bubble->get_position();
        const auto row = 1 + static_cast<int>(std::lround((top - grid::radius - centre.y) / grid::row_spacing));
        const double from_first = centre.x - grid::cell_centre(row, 1, top).x;
        const auto column = 1 + static_cast<int>(std::lround(from_first / (2 * grid::radius)));
        const bool in_a_cell = glm::distance(centre, grid::cell_centre(row, column, top)) < 1;
        // A bubble in a cell already taken counts as well, so two sharing one cell add 1.
        misplaced += !in_a_cell || !taken.emplace(row, column).second;
    }
    return misplaced;
}

void play_out(Autoplayer& player, TrialResult& result)
{
    const BubbleLayer* layer = &BattleManager::battle()->fallayer();
    while (player.take_turn()) {
        const BubbleLayer* present = &BattleManager::battle()->fallayer();
        // The layers are told apart by address alone. `misplaced` keeps the worst count of all
        // changes, not their sum.
        if (std::exchange(layer, present) != present) {
            ++result.chunk_changes;
            result.misplaced = std::max(result.misplaced, misplaced_bubbles());
        }
    }
    result.shots = player.shots();
    result.score = BattleManager::score();
}

} // namespace

TrialResult play_trial(const Trial& trial)
{
    // Declared before the game, whose log callback refers to it, so that it outlives the game.
    std::vector<std::string> log;
    Driver game({.seed = trial.seed, .start = {.show_splash = false}, .log = [&log](std::string_view line) {
                     log.emplace_back(line);
                 }});
    if (trial.level)
        game.enter(*trial.level);
    else
        game.enter_endless();

    TrialResult result;
    Autoplayer player(game, trial.skill, ~trial.seed);
    play_out(player, result);
    result.won = trial.level && BattleManager::isWin() == WinState::won;
    if (result.won)
        result.stars = stars_for_score(result.score, find_level(*trial.level)->scoreLevel);
    result.faults = game.faults();
    // The log is held back until now, so a trial without faults prints none of it.
    if (result.faults > 0)
        std::ranges::for_each(log, engine::write_to_stderr);
    return result;
}

} // namespace bw
