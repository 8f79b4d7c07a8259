/*
 * Sends touches into a scene and records which nodes hear them. Each pad appends its name and the
 * phase to one shared string, so a single comparison proves who was called, in what order, and
 * that nobody else was.
 */
#include "engine/scene/input.h"
#include "support/run_test.h"

namespace engine {
namespace {

using enum TouchPhase;

struct Routing : RunTest {
    // A square of 100 at the origin that takes the touches on it.
    NodePtr pad(Node& parent, const std::string& name)
    {
        NodePtr node = parent.add(Size{100, 100});
        // The node is captured as a raw pointer, since a shared one inside the node's own handler
        // would keep the node alive for good. Only the beginning is tested against the square, so
        // a pad that took a touch also hears it outside.
        node->set_touch_handler([this, name, self = node.get()](const Touch& touch) {
            if (touch.phase == began && !self->contains(touch.point))
                return false;
            heard += fmt::format("{} {}; ", name, name_of(touch.phase));
            return true;
        });
        return node;
    }

    std::string heard;
};

TEST_F(Routing, TheTopmostTakerGetsTheWholeTouch)
{
    pad(scene(), "low");
    pad(scene(), "high");
    pad(scene(), "hidden")->set_visible(false);
    pad(scene(), "aside")->set_position({300, 0});
    const NodePtr window = scene().add(Size{10, 10});
    window->set_clips_children(true);
    // This pad covers (50, 50) itself, but its window clips it to 10 by 10.
    pad(*window, "clipped");

    touch(began, {50, 50});
    // The finger is now over "aside", yet "high" goes on hearing it.
    touch(moved, {350, 50});
    touch(ended, {350, 50});
    touch(moved, {50, 50});
    EXPECT_EQ(heard, "high began; high moved; high ended; ");
}

TEST_F(Routing, ATouchIsCancelledWhenItsHolderCanNoLongerBeTouched)
{
    // Each change is made to the parent, so the pad loses its touch through an ancestor. It also
    // leaves the old pad deaf for the next round.
    const std::function<void(Node&)> changes[] = {
        [](Node& parent) { parent.set_visible(false); },
        [](Node& parent) { parent.set_touch_locked(true); },
        [](Node& parent) { parent.remove_from_parent(); },
    };
    for (const auto& change : changes) {
        heard.clear();
        const NodePtr parent = scene().add();
        pad(*parent, "pad");
        touch(began, {50, 50});
        change(*parent);
        touch(ended, {50, 50});
        EXPECT_EQ(heard, "pad began; pad cancelled; ");
    }
}

TEST_F(Routing, AHandlerMayDestroyItsOwnNode)
{
    scene().add()->set_touch_handler([this](const Touch&) {
        // This destroys the node while its handler still runs, and the next line reads the
        // captured pointer again, so the caller has to keep the handler alive until it returns.
        scene().remove_all_children();
        heard += "once";
        return true;
    });
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(heard, "once");
}

} // namespace
} // namespace engine
