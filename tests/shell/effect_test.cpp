/*
 * Checks how an Effect plays a named action on a sprite under a parent node, and when that sprite
 * goes away. Played once, it removes itself or hides at the end; otherwise it loops until another
 * play replaces it.
 */
#include "shell/effect.h"
#include "support/run_test.h"

namespace bw {
namespace {

struct Effects : RunTest {
    NodePtr parent = scene().add();
};

TEST_F(Effects, PlayedOnceItCrossesItsSheetsAndLeavesEvenIfNobodyKeepsIt)
{
    SpritePtr sprite;
    {
        Effect wave("waveff");
        wave.set_parent(parent);
        wave.play("waveff", true, 0);
        sprite = wave.get_real_sprite();
    }
    // The Effect has gone out of scope and its sprite plays on under the parent. Either sheet
    // lasts 18 steps: the 18th turns to the second, the 36th removes the sprite.
    step(17);
    EXPECT_EQ(sprite->picture().path(), "models/waveff_1.png");
    EXPECT_EQ(sprite->size(), (Size{712, 404}));
    step();
    EXPECT_EQ(sprite->picture().path(), "models/waveff_2.png");
    step(17);
    EXPECT_TRUE(sprite->running());
    step();
    EXPECT_TRUE(parent->children().empty());
}

TEST_F(Effects, HidesAndReplaysAtItsFirstSpeedAndIgnoresCallsOnceDestroyed)
{
    Effect blast("bubblebigbombeff");
    blast.set_parent(parent);
    blast.setAnimationPlaySpeed(0.05);
    // The last argument makes the sprite hide at the end instead of being destroyed, so it can be
    // played again.
    blast.play("bubblebigbomb", true, {}, true);
    wait(0.35);
    EXPECT_FALSE(blast.get_real_sprite()->visible());

    // This comes after the first play and is ignored: the replay still ends within 0.35 seconds.
    blast.setAnimationPlaySpeed(1);
    blast.play("bubblebigbomb", true);
    EXPECT_TRUE(blast.get_real_sprite()->visible());
    wait(0.35);
    EXPECT_TRUE(blast.m_is_destroy());
    blast.set_parent(parent);
    blast.play("bubblebigbomb");
    EXPECT_TRUE(parent->children().empty());
}

TEST_F(Effects, LoopsUntilReplacedAndPlaysNothingThatTheTableLacks)
{
    Effect fire("angerfireff");
    fire.set_parent(parent);
    fire.play("no such action");
    EXPECT_FALSE(fire.get_real_sprite()->has_actions());
    fire.play("angerfire");
    wait(3.25);
    EXPECT_EQ(fire.get_real_sprite()->size(), (Size{90, 140}));
    // A play over a running loop replaces it, and as it plays once no action is left behind.
    fire.play("angerfire", true, {}, true);
    wait(0.3);
    EXPECT_FALSE(fire.get_real_sprite()->has_actions());

    Effect("absent").play("anything");
    EXPECT_EQ(take_faults(), 1);
}

} // namespace
} // namespace bw
