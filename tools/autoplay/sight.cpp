/*
 * Takes a snapshot of the running battle in screen coordinates, limited to the rows below the
 * HUD's top bar, for the board and the strategy to work on.
 */
#include "autoplay/sight.h"

#include "battle/bubbles/ballgun.h"
#include "battle/layers/bubble_layer.h"
#include "battle/scenes/battle_scene.h"

#include <algorithm>
#include <cmath>

namespace bw {

Sight look_at_battle()
{
    BattleScene& scene = *BattleManager::battle();
    const double first_row = scene.on_screen(BattleManager::gettopoint().front()).y;
    // Rounded up to whole rows: a first row 2.5 rows above the limit hides 3, which puts top_row
    // half a row below the limit.
    const double hidden_rows = std::max(0.0, std::ceil((first_row - sight_limit) / grid::row_spacing));
    const auto shot_of = [](const ball& bubble) { return Shot{bubble.getface(), bubble.get_type()}; };

    Sight sight{.top_row = first_row - hidden_rows * grid::row_spacing,
                .ceiling = hidden_rows == 0,
                .current = shot_of(*scene.gun().current()),
                .next = shot_of(*scene.gun().next()),
                .blast_radius = BattleManager::isUnlimit() ? reach::endless_blast : reach::story_blast};
    for (const hitchball* bubble : BattleManager::gethitchlist()) {
        const Point centre = scene.on_screen(bubble->get_position());
        if (centre.y < sight.top_row + grid::radius)
            sight.bubbles.push_back({centre, bubble->getface()});
    }
    return sight;
}

} // namespace bw
