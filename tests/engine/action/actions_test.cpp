/*
 * Runs timed actions on a scene node step by step and checks where the node is and which callbacks
 * have fired after an exact number of steps. Callbacks leave marks in a shared list, so the order
 * of the marks shows what ran, and a mark that is absent shows what was cut off. The timings count
 * on sixty steps a second.
 */
#include "engine/action/actions.h"
#include "engine/core/fault.h"
#include "engine/scene/owned_node.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Actions : RunTest {
    Action note(int mark)
    {
        return act::call([this, mark] { marks.push_back(mark); });
    }

    NodePtr node = scene().add();
    std::vector<int> marks;
};

TEST_F(Actions, WaitsEndOnTheExactStepAndDoNotDrift)
{
    std::vector<std::int64_t> steps;
    const auto stamp = act::call([&] { steps.push_back(run.step_count()); });
    // Six waits of 0.1 seconds are 36 steps. A wait of 0.025 is one and a half steps, so the
    // remainder must carry over for 400 of them to take exactly 600.
    node->run(act::sequence({act::repeat(act::delay(0.1), 6), stamp, act::repeat(act::delay(0.025), 400), stamp}));
    wait(11);
    EXPECT_THAT(steps, ElementsAre(36, 636));
    EXPECT_FALSE(node->has_actions());
}

TEST_F(Actions, OneStartedInACallbackFirstAdvancesInTheNextStep)
{
    const NodePtr other = scene().add();
    node->run(act::call([&] { other->run(act::move_by(1, {60, 0})); }));
    other->run(act::delay(5));
    step();
    // The move was started during this step and must not advance in it, although its node has a
    // turn of its own.
    EXPECT_EQ(other->position().x, 0);
    step();
    EXPECT_FLOAT_EQ(other->position().x, 1);
}

TEST_F(Actions, AReverseRetracesThePath)
{
    const Action cases[] = {
        act::ease(Ease::back_out, act::move_by(0.5, {100, 40})),
        act::ease(Ease::elastic_in, act::rotate_by(0.5, 400)),
        act::ease(Ease::bounce_out, act::scale_by(0.5, 3)),
        act::jump_by(0.5, {30, 0}, 15, 4),
        act::bezier_by(0.5, {0, 90}, {40, -20}, {70, 10}),
        act::spawn({act::move_by(0.2, {50, 0}), act::sequence({act::delay(0.1), act::rotate_by(0.4, 90)})}),
    };
    for (const Action& action : cases) {
        // Follows a point beside the node's origin, so that turning and scaling move it too.
        const auto probe = [&] { return node->transform_to_parent().apply({10, 0}); };
        std::vector<Vec2> path{probe()};
        node->run(action);
        for (int frame = 0; frame < 30; ++frame) {
            step();
            path.push_back(probe());
        }
        // Guards against an action that does nothing, whose reverse would pass trivially.
        ASSERT_NE(path[15], path[0]);
        node->run(action.reverse());
        for (int frame = 29; frame >= 0; --frame) {
            step();
            EXPECT_NEAR(probe().x, path[frame].x, 0.05) << "case " << &action - cases << ", frame " << frame;
            EXPECT_NEAR(probe().y, path[frame].y, 0.05) << "case " << &action - cases << ", frame " << frame;
        }
    }
    // A move to a fixed place does not know where it began, so it has no reverse.
    EXPECT_THROW(act::move_to(1, {}).reverse(), Fault);
}

TEST_F(Actions, BackOutOvershootsAndLandsExactly)
{
    node->run(act::ease(Ease::back_out, act::move_to(0.4, {0, 500})));
    wait(0.25);
    EXPECT_GT(node->position().y, 540);
    wait(0.15);
    // Compared exactly: the end must be the target itself, not the last value of the curve.
    EXPECT_EQ(node->position().y, 500);
}

TEST_F(Actions, BlinkingEndsVisibleAndTurningTakesTheShorterWay)
{
    node->set_rotation(350);
    node->run(act::spawn({act::blink(1, 5), act::rotate_to(1, 10)}));
    wait(0.25);
    EXPECT_FALSE(node->visible());
    // From 350 to 10 the short way is 20 degrees, from -10 up to 10, and a quarter of it ends at
    // -5. The second of five blinks has just begun, so the node is hidden.
    EXPECT_FLOAT_EQ(node->rotation(), -5);
    wait(0.75);
    EXPECT_TRUE(node->visible());
}

TEST_F(Actions, RemovalFromInsideACallbackEndsEverythingOnTheNode)
{
    OwnedNode<> owned = scene().add();
    // Started before the parent's own action, so it still leaves its 3 before the reset takes
    // parent and child away.
    owned->add()->run(note(3));
    owned->run(act::sequence({note(1), act::call([&] { owned.reset(); }), note(2)}));
    node->run(act::sequence({act::remove_self(), note(4)}));
    // A separate action on the same node, which must be dropped along with the rest of the
    // sequence that removes it.
    node->run(note(5));
    step(2);
    EXPECT_THAT(marks, ElementsAre(3, 1));
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, PauseWhileTheNodeIsOutOfTheScene)
{
    node->run(act::sequence({act::delay(1), note(1)}));
    wait(0.5);
    node->detach();
    wait(2);
    scene().add_child(node);
    // Half of the second had passed before the detach, so 30 steps remain and the two seconds
    // outside do not count.
    step(29);
    EXPECT_TRUE(marks.empty());
    step();
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(Actions, AFaultEndsOnlyItsOwnCallback)
{
    node->run(act::sequence({act::call([] { require(false, "broken"); }), note(1)}));
    step();
    // The rest of the sequence goes on in the same step, and the failure shows up only in the
    // fault count.
    EXPECT_THAT(marks, ElementsAre(1));
    EXPECT_EQ(take_faults(), 1);
}

} // namespace
} // namespace engine
