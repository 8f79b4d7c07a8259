#include "action_scene/gun_game/fortress.h"
#include "action_scene/gun_game/gun.h"
#include "action_scene/world_test.h"

namespace bw {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Answers from public fields, so a test switches level or unlimited bullets by assignment. Gun
// data exists for type 4 alone; other types get an empty list.
struct Armoury final : GunController {
    int getFubenID() const override { return level; }
    int getHoldingGunType() const override { return 4; }
    std::vector<double> getGunData(const std::string& type) const override
    {
        return type == "4" ? std::vector<double>{0, 0, 1.9, 2.5} : std::vector<double>{};
    }
    bool getGunIsBigPower(int) const override { return unlimited; }

    int level = 1;
    bool unlimited = false;
};

struct Siege final : GunLevelController {
    double getharmfubenHp() const override { return hit_points; }
    void updatabulletPackLable(std::optional<int> pack, std::optional<int> reserve) override
    {
        // Both counts must be present, or value() throws and the test fails.
        label = fmt::format("{}/{}", pack.value(), reserve.value());
    }

    double hit_points = 100;
    std::string label;
};

class Guns : public WorldTest {
protected:
    Guns()
    {
        // The controllers are declared further down but are already built here, because members
        // are initialised before the constructor's body.
        GunGame::install({.controller = armoury,
                          .limitlessfuben = endless,
                          .gunGamefuben = story,
                          .paoConfigs = {{4, {6, 80, 20, 2, "effect3", 50}}},
                          .bulletConfigs = {{2, {100, 3, 9, 200, "doll"}}},
                          .data_gunLevels = {{4, {{{2, 10}}, {{1, 20}}, {{2, 30}}}}}});
    }

    std::shared_ptr<gun> armed_gun()
    {
        const auto made = create<gun>("gun", {100, 150});
        // Type 4 is the key used in the tables above and in the gun data, so another type would
        // find no configuration.
        made->setType(4);
        return made;
    }

    std::shared_ptr<Armoury> armoury = std::make_shared<Armoury>();
    std::shared_ptr<Siege> story = std::make_shared<Siege>();
    std::shared_ptr<Siege> endless = std::make_shared<Siege>();
};

TEST_F(Guns, AShotLeavesTheMuzzleAndArcsOnUntilItIsStopped)
{
    const auto cannon = armed_gun();
    EXPECT_EQ(cannon->get_real_sprite()->rotation(), 30);
    // The pool hands out bullets from its front, so this is the one that the first shot will use.
    const BulletPtr shot = cannon->idle_bullets().front();
    EXPECT_EQ((std::array{shot->getspeed(), shot->harm, shot->wallop}), (std::array{220., 110., 3.}));
    EXPECT_FALSE(shot->get_real_sprite()->visible());

    cannon->changeDir(90);
    // A gun fires every half second without being told to.
    wait(0.5);
    // The gun stands at (100, 150) and both shot and flash start 50 above it.
    EXPECT_THAT(shot->get_position(), IsNear(100, 200));
    EXPECT_THAT(shown("effect3").at(0)->position(), IsNear(100, 200));
    EXPECT_EQ(shot->harm, 130);
    EXPECT_EQ(playing(*cannon), "attack_down");
    wait(0.25);
    EXPECT_EQ(playing(*cannon), "stand_down");
    wait(0.75);
    // A second after the shot the bullet has gone 900 across and 50 up, and it covers the same
    // again in the next second, well past the screen's edge. Nothing but stop() ends the flight.
    EXPECT_THAT(shot->get_position(), IsNear(1000, 250));
    wait(1);
    EXPECT_THAT(shot->get_real_sprite()->position(), IsNear(1900, 300));
    EXPECT_EQ(shot->get_real_sprite()->rotation(), 150);
    shot->stop();
    // A flight still running would move the sprite on in these steps, so this shows that it stays
    // parked.
    step(5);
    EXPECT_EQ(shot->get_real_sprite()->position(), Vec2(360, -100));
}

TEST_F(Guns, StoppedBulletsReturnOneATickAndAnEmptyPoolOnlyFlashes)
{
    const auto cannon = armed_gun();
    wait(1.5);
    // Three shots in 1.5 seconds leave 7 of the 10 bullets in the pool.
    EXPECT_THAT(cannon->idle_bullets(), SizeIs(7));
    const std::vector<BulletPtr> fired = cannon->flying_bullets();
    fired[2]->stop();
    fired[1]->stop();
    // Bullets come back in the order in which they were fired, not stopped: 1 before 2. Each half
    // second one returns to the end of the pool while the gun takes another from the front.
    for (const int index : {1, 2}) {
        wait(0.5);
        EXPECT_EQ(cannon->idle_bullets().back(), fired[index]);
        EXPECT_FALSE(fired[index]->get_real_sprite()->visible());
    }
    // The next ten shots meet a pool of 7, so the last three find no bullet and show just the
    // flash.
    wait(5);
    EXPECT_THAT(cannon->flying_bullets(), SizeIs(10));
    EXPECT_THAT(shown("effect3"), SizeIs(1));
}

TEST_F(Guns, AGunTurnsToItsTargetAndKeepsItsAttackWhileTheFightLasts)
{
    const auto cannon = armed_gun();
    cannon->fightgun = true;
    cannon->face_target(cannon->get_position() + Vec2{-70, 0});
    wait(0.5);
    // The target is 70 to the left, and the shot starts 50 from the gun in that direction, so the
    // muzzle turns with the gun.
    EXPECT_THAT(cannon->flying_bullets().at(0)->get_position(), IsNear(50, 150));
    EXPECT_FLOAT_EQ(shown("effect3").at(0)->rotation(), -90);
    // Without fightgun a gun is back in its standing pose 0.25 seconds after a shot, as the first
    // test shows; here the attack must last longer.
    wait(0.4);
    EXPECT_EQ(cannon->state(), "attack");
}

TEST_F(Guns, TheLevelShowsTheCountsAndEverythingLeavesWithTheGun)
{
    const auto cannon = armed_gun();
    int touches = 0;
    // The listener and the reload node are given to the gun, so destroying the gun must remove
    // both.
    cannon->touch = std::make_shared<Listener>([&](const Touch&) { ++touches; });
    GameListener::add_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, *cannon->touch);
    cannon->reload = LayerManager::get_layer_model()->add();
    cannon->PackBulletNum = 5;
    cannon->reloadFun();
    cannon->setIsUsing(true);
    EXPECT_EQ(story->label, "0/25");
    EXPECT_FALSE(cannon->reload->visible());
    armoury->unlimited = true;
    cannon->setIsUsing(true);
    // With unlimited bullets 8888 is shown in place of the real reserve.
    EXPECT_EQ(story->label, "0/8888");

    wait(1);
    EntityManager::destroy_entity(cannon->m_id);
    tap({100, 100});
    EXPECT_EQ(touches, 0);
    EXPECT_THAT(LayerManager::get_layer_model()->children(), IsEmpty());
    // A timer left behind would go on firing for a gun that no longer exists.
    EXPECT_THAT(timer::running(), IsEmpty());
}

TEST_F(Guns, TheFortressFollowsTheHitPointsOfTheLevelInPlay)
{
    const auto keep = create<fortress>("fortress", {0, 0});
    // Both limits belong to the healthier look: 95 still shows the first action and 60 still the
    // second.
    for (const auto& [left, action] :
         {std::pair{95, "attack1_down"}, {94, "attack2_down"}, {60, "attack2_down"}, {59, "attack3_down"}}) {
        story->hit_points = left;
        // The fortress notices a change of hit points as time passes, not at the moment it
        // happens.
        wait(1);
        EXPECT_EQ(playing(*keep), action);
    }
    // Level 999 takes its hit points from the endless controller, which still has 100, so the 59
    // left in the story no longer counts.
    armoury->level = 999;
    wait(1);
    EXPECT_EQ(playing(*keep), "attack1_down");
}

} // namespace
} // namespace bw
