/*
 * Opens the game's scenes as a player would and drives them with taps, drags and waiting. The
 * fixture starts the game without its splash, and the tests then find sprites, labels and
 * skeletons by type among a node's children and judge them by position, colour or movement. A
 * recording phone bridge, installed where needed, shows what was asked of the device. The first
 * test stays below the scenes and checks the facade to entities and camera.
 */
#include "action_scene/geometry/gameutils.h"
#include "action_scene/world_test.h"
#include "app/game_world.h"
#include "app/startup/personality.h"
#include "engine/physics/physics_world.h"
#include "payment/android_helper.h"
#include "scenes/scenes.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Notes vibrations by their length and Bluetooth requests by name, in order of arrival; payments
// and web pages leave no trace.
struct Phone final : AndroidHelper {
    void pay(const Request&, PayCallback) override {}
    void OpenWebURL(const std::string&) override {}
    void vibrator(int milliseconds) override { calls.push_back(std::to_string(milliseconds)); }
    void blueToothOpend() override { calls.emplace_back("bluetooth"); }

    std::vector<std::string> calls;
};

class Scenes : public RunTest {
protected:
    Scenes() { Personality::run({.show_splash = false}); }

    // Looks at direct children alone and keeps their order, which lets the tests pick a toy, label
    // or skeleton by its index.
    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> children_of(const Node& parent)
    {
        std::vector<std::shared_ptr<Kind>> found;
        for (const NodePtr& child : parent.children()) {
            if (auto match = std::dynamic_pointer_cast<Kind>(child))
                found.push_back(std::move(match));
        }
        return found;
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(Scenes, TheFacadeSetsThePlayerAndTheCameraOnlyWhenGivenOne)
{
    const EntityPtr first = GameWorld::entities().at(GameWorld::create_entity("Creature", {}).value());
    const EntityPtr second = GameWorld::entities().at(GameWorld::create_entity("Creature", {}).value());
    EXPECT_EQ(GameWorld::player(), first);
    EXPECT_EQ(GameWorld::player(second), second);
    GameWorld::destroy_allentity();
    EXPECT_TRUE(GameWorld::entities().empty());
    // Destroying the entities does not clear the player: the pointer set before is still returned.
    EXPECT_EQ(GameWorld::player(), second);

    const CameraPtr camera = GameWorld::create_camera();
    // Creating a camera does not make it current; that takes a call that passes it in.
    EXPECT_EQ(GameWorld::camera(), nullptr);
    EXPECT_EQ(GameWorld::camera(camera), camera);
    EXPECT_EQ(GameWorld::camera(), camera);
}

TEST_F(Scenes, WalkersReachTheLastTouchedTileWithoutEnteringAHedge)
{
    open_walkers({});
    const auto walkers = children_of<Sprite>(*LayerManager::get_layer_model());
    ASSERT_THAT(walkers, SizeIs(40));
    tap({580, 100});
    wait(2);
    const Vec2 goal{100, 1020};
    // The second tap comes while the walkers are still under way to the first, so they must change
    // course in the middle of a walk.
    tap(goal);
    for (int frame = 0; frame < 40 * 60; ++frame) {
        step();
        // Tiles own their left and top edges. The nudge right and down keeps a walker on a tile's
        // top left corner inside that tile, even when rounding has put it a hair to the left or
        // above.
        for (const SpritePtr& walker : walkers)
            ASSERT_FALSE(MapManager::isInTheBarrier(walker->position() + Vec2{0.01, -0.01}));
    }
    // This tap must not lead them away: two seconds later they still cover the goal.
    tap({320, 600});
    wait(2);
    for (const SpritePtr& walker : walkers)
        EXPECT_TRUE(walker->contains(goal));
}

TEST_F(Scenes, ThePlaygroundSettlesOnItsFloorAndTheBallCanBeDragged)
{
    open_physics({});
    const auto toys = children_of<Sprite>(*scene().children().back());
    ASSERT_THAT(toys, SizeIs(22));
    const SpritePtr& ball = toys.front();
    wait(3);
    EXPECT_NEAR(ball->position().y, 88, 1.5);
    // Counts the toys whose centre lies between 50 and 150, which means that they have come down
    // near the floor.
    EXPECT_GT(std::ranges::count_if(toys, [](const SpritePtr& toy) { return std::abs(toy->position().y - 100) < 50; }),
              15);

    touch(TouchPhase::began, {20, 900});
    // A touch that hits no toy must not create a joint.
    EXPECT_EQ(engine::physics_world().joint_count(), 0);
    touch(TouchPhase::began, ball->position());
    touch(TouchPhase::moved, {320, 700});
    step(3);
    // After three steps the ball still lags far behind the finger at 700. A drag without a force
    // limit would snatch it there at once.
    EXPECT_LT(ball->position().y, 120) << "the finger's force has a limit";
    wait(6);
    EXPECT_LT(gameutils::position_distance(ball->position(), {320, 700}), 3);
    touch(TouchPhase::ended, {320, 700});
    EXPECT_EQ(engine::physics_world().joint_count(), 0);
    wait(0.5);
    // Letting go removes the joint, and the ball falls freely: half of 1000 * 0.5 * 0.5 is 125.
    EXPECT_NEAR(ball->position().y, 700 - 125, 10);
}

TEST_F(Scenes, TheSwitchShowsAndHidesTheDebugDrawing)
{
    open_physics({});
    constexpr Vec2 on_the_ball{335, 80};
    const Color plain = color_at(on_the_ball);
    tap({590, 1126});
    EXPECT_NE(color_at(on_the_ball), plain);
    tap({590, 1126});
    // The colour must return exactly, so the second tap has to remove the drawing completely.
    EXPECT_EQ(color_at(on_the_ball), plain);
}

TEST_F(Scenes, TheBluetoothButtonAsksThePhoneWhenThereIsOne)
{
    open_bluetooth({});
    tap({40, 50});
    EXPECT_TRUE(log.contains("no phone bridge"));
    AndroidHelper::install(phone);
    tap({40, 50});
    // A single entry shows that the tap made before the bridge was there is not kept and sent
    // later.
    EXPECT_THAT(phone->calls, ElementsAre("bluetooth"));
}

TEST_F(Scenes, EitherButtonStepsTheSkeletonsAndVibrates)
{
    AndroidHelper::install(phone);
    open_armature({});
    const Node& layer = *LayerManager::get_layer_model();
    const auto skeletons = children_of<engine::Skeleton>(layer);
    ASSERT_THAT(skeletons, SizeIs(2));
    // The buttons at x = 40 and x = 600 advance the same sequence: the left one gives burst, the
    // right one goes on to leap, and the left one then gives circle.
    for (const auto& [x, movement] : {std::pair{40, "burst"}, {600, "leap"}, {40, "circle"}}) {
        tap({x, 50});
        wait(1);
        EXPECT_EQ(skeletons[1]->movement(), movement);
    }
    EXPECT_EQ(GameWorld::armatures().at(1)->get_real_armature()->movement(), "attack");
    // One vibration of 500 for each of the three taps, whichever button was used.
    EXPECT_THAT(phone->calls, ElementsAre("500", "500", "500"));
    EXPECT_TRUE(log.contains("frame event burst"));
    EXPECT_EQ(children_of<engine::Label>(layer).at(0)->text(), "pppppp");
    EXPECT_TRUE(GameManager::getOpenGameFirst());
}

} // namespace
} // namespace bw
