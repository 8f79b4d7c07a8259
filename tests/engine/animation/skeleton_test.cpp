/*
 * Checks how a skeleton plays keyed movements. The fixture writes a rig and a doll that uses it,
 * puts the doll at (300, 300) and gathers the events its frame handler receives. The tests step
 * the scene and compare colours on screen, events and frames, since a bone's picture shows where
 * the bone has gone. The last tests cover removal from inside the handler, the reuse of files
 * already read, and the faults that bad data raises.
 */
#include "engine/animation/skeleton.h"

#include "engine/action/actions.h"
#include "engine/animation/skeleton_data.h"
#include "engine/storage/files.h"
#include "support/run_test.h"
#include "support/swatches.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class Skeletons : public RunTest {
protected:
    Skeletons()
    {
        add_swatch("doll/parts/red.png", {red});
        add_swatch("doll/parts/blue.png", {blue});
        // The hand's joint is 100 to the right of the arm, so at rest the red arm shows at (300,
        // 300) and the blue hand at (400, 300).
        write_asset("doll/rig.json", R"({"pictures": "parts",
            "bones": [{"name": "arm", "picture": "red"},
                      {"name": "hand", "parent": "arm", "joint": [100, 0], "picture": "blue"}],
            "poses": [{"name": "down", "arm.turn": 90}]})");
        // Two keys of "swing" share frame 10, so that the order of their events can be checked.
        write_asset("doll/doll.json", R"({"rig": "rig.json", "movements": [
            {"name": "swing", "keys": [{"frame": 5, "event": "half"},
                                       {"frame": 10, "pose": "down", "ease": "quad_in", "event": "end"},
                                       {"frame": 10, "event": "encore"}]},
            {"name": "tick", "loop": true, "keys": [{"frame": 4, "event": "tick"}]},
            {"name": "tricks", "keys": [{"frame": 1, "hand.move": [-100, 0]}, {"frame": 2, "hand.z": -1},
                                        {"frame": 3, "arm.picture": "", "hand.move": [-100, 0]},
                                        {"frame": 4, "pose": "rest"},
                                        {"frame": 5, "arm.opacity": 0}]}]})");
        doll = scene().add<Skeleton>("doll/doll.json");
        doll->set_position({300, 300});
        doll->set_frame_handler([this](Skeleton&, const std::string& event, int) { events.push_back(event); });
    }

    SkeletonPtr doll;
    std::vector<std::string> events;
};

TEST_F(Skeletons, BonesFollowTheirParentsAlongEasedKeys)
{
    EXPECT_EQ(color_at({400, 300}), blue);
    doll->play("swing");
    step(10);
    // The arm's turn of 90 is clockwise and carries the hand from 100 right of the doll to 100
    // below it.
    EXPECT_EQ(color_at({300, 200}), blue);

    const auto data = SkeletonData::parse("doll/doll.json", files().read("doll/doll.json").value_or(""));
    // Half way to frame 10, quad_in gives 0.5 * 0.5 = 0.25 of the turn: 0.25 * 90 = 22.5.
    EXPECT_FLOAT_EQ(data.pose(data.movements.data(), 5)[0][Channel::turn], 22.5);
}

TEST_F(Skeletons, KeysChangeOrderPicturesAndOpacity)
{
    const Color nothing = color_at({10, 10});
    doll->play("tricks");
    // Frame 1 moves the hand over the arm, frame 2 puts it behind, frame 4 returns to rest, and
    // frame 5 fades the arm.
    for (const Color expected : {blue, red, blue, red, nothing}) {
        step();
        EXPECT_EQ(color_at({300, 300}), expected) << "frame " << doll->frame();
    }
    EXPECT_EQ(color_at({400, 300}), nothing) << "a bone fades with its parent";
}

TEST_F(Skeletons, AStillFigureBlinksBrieflyAndADressedBoneKeepsItsPicture)
{
    write_asset("doll/eye.json", R"({"pictures": "parts", "movements": [],
        "bones": [{"name": "eye", "picture": "red", "blink": "blue"}]})");
    const auto eye = scene().add<Skeleton>("doll/eye.json");
    eye->set_position({100, 100});
    int shut = 0;
    // Sixty looks, 4 steps apart, cover 240 steps or 4 s; a brief blink may fall on one or two of
    // them.
    for (int look = 0; look < 60; ++look) {
        step(4);
        shut += color_at({100, 100}) == blue;
    }
    EXPECT_THAT(shut, testing::AnyOf(1, 2));

    doll->dress("arm", Picture("doll/parts/blue.png"));
    EXPECT_EQ(color_at({300, 300}), blue);
}

TEST_F(Skeletons, PlaysOnceOrLoopsAndHoldsAFrame)
{
    doll->play("swing");
    doll->pause_at(5);
    step(20);
    EXPECT_EQ(doll->frame(), 5);
    doll->resume();
    step(20);
    // "half" belongs to the held frame 5 and is reported neither on pausing nor on resuming.
    EXPECT_THAT(events, ElementsAre("end", "encore"));
    EXPECT_FALSE(doll->playing());

    events.clear();
    scene().add()->run(act::after(0, [&] { doll->play_index(1); }));
    // One step lets the action start the movement. Its loop is 4 frames long, so ticks come 4, 8
    // and 12 steps later: two within 11 steps, the third on the next.
    step(1 + 11);
    EXPECT_THAT(events, ElementsAre("tick", "tick"));
    step();
    EXPECT_EQ(events.size(), 3);
}

TEST_F(Skeletons, AnEventMayRemoveTheNode)
{
    doll->set_frame_handler([this](Skeleton& self, const std::string& event, int) {
        events.push_back(event);
        if (event == "end")
            self.remove_from_parent();
    });
    doll->play("swing");
    // The test gives up its own pointer, so the node expires once the scene lets go of it.
    // "encore" must then not follow "end", though both are on frame 10.
    const std::weak_ptr<Skeleton> watched = std::exchange(doll, nullptr);
    step(10);
    EXPECT_THAT(events, ElementsAre("half", "end"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Skeletons, AFileIsReadOnce)
{
    const int reads = files().read_count();
    scene().add<Skeleton>("doll/doll.json");
    EXPECT_EQ(files().read_count(), reads);
}

TEST_F(Skeletons, WhatIsMissingOrMalformedIsReported)
{
    doll->play("tick");
    // A failed play leaves the current movement running. The doll has three movements, so index 3
    // is one past the last.
    EXPECT_FALSE(doll->play("fly"));
    EXPECT_FALSE(doll->play_index(3));
    EXPECT_EQ(doll->movement(), "tick");
    EXPECT_EQ(take_faults(), 2);

    const auto with_keys = [](const std::string& keys) {
        return R"({"rig": "rig.json", "movements": [{"name": "a", "loop": true, "keys": [)" + keys + "]}]}";
    };
    int number = 0;
    for (const std::string& content : {
             std::string("{"),
             std::string(R"({"rig": "none.json", "movements": []})"),
             std::string(R"({"bones": [{"name": "a", "parent": "a"}], "movements": []})"),
             with_keys(""),
             with_keys(R"({"frame": 5}, {"frame": 4})"),
             with_keys(R"({"frame": 5, "leg.turn": 1})"),
             with_keys(R"({"frame": 5, "arm.bend": 1})"),
             with_keys(R"({"frame": 5, "pose": "up"})"),
             with_keys(R"({"frame": 5, "ease": "wobbly"})"),
         }) {
        // A file already read is not read again, so each content needs a path of its own.
        const std::string path = "doll/" + std::to_string(++number) + ".json";
        write_asset(path, content);
        EXPECT_EQ(scene().add<Skeleton>(path)->movement_count(), 0) << content;
        EXPECT_GE(take_faults(), 1) << content;
    }
    // The nine skeletons without movements are still in the scene and must bear being stepped and
    // drawn.
    step();
    color_at({0, 0});
}

} // namespace
} // namespace engine
