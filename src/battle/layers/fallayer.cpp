/*
 * Gives a story level's bubble layer its ceiling, seats the boss in its marked cell, and has the
 * scene bring the boss on once sinking has lowered the top edge far enough.
 */
#include "battle/layers/fallayer.h"

#include "battle/bubbles/boss.h"
#include "battle/field_assets.h"
#include "battle/place.h"
#include "battle/scenes/battle_scene.h"

namespace bw {

fallayer::fallayer(double screenNum)
    : BubbleLayer(screenNum), bossbg_(place(get_layer(), Point{320, height() + 25}, -1, field_picture("top.png")))
{
    constexpr float rope_foot = 48;
    for (const float x : {44, 596})
        place(*bossbg_, {x, rope_foot}, -1, field_picture("top_rope.png"))->set_anchor({0.5f, 0});
}

void fallayer::build_cell(Point centre, BallFace code)
{
    boss* const seated = code == BallFace::boss ? BattleManager::boss() : nullptr;
    // With no boss in the context, a boss cell still gets a bubble, but with the empty face.
    hitchball& bubble = add_bubble(centre, code == BallFace::boss && !seated ? BallFace::empty : code);
    if (!seated)
        return;
    hasBoss_ = true;
    bubble.showface(seated->getface());
    seated->set_ball(bubble);
    seated->set_bosslife(*bossbg_);
}

void fallayer::after_sinking()
{
    constexpr double boss_in_sight = 1000;
    if (hasBoss_ && top_edge() < boss_in_sight) {
        // Cleared first, so later steps do not announce the boss again.
        hasBoss_ = false;
        BattleManager::battle()->boss_flyto();
    }
}

} // namespace bw
