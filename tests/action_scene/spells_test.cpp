/*
 * Tests what a hero's attacks do to others: flying items, damage labels, knocks, effects and the
 * menu that selects skills and career. An attack is called directly with an aim and, for some, the
 * ids of its targets; the dummy records the knocks it gets, while sprites and labels are looked up
 * by picture or text. Time passes only in step and wait, so what a call does at once can be told
 * from what follows later. The hero, the camera and the pools are shared by the calls within a
 * test.
 */
#include "action_scene/spells/skill_manager.h"
#include "action_scene/spells/spell_manager.h"
#include "action_scene/spells/spell_menu_manager.h"
#include "action_scene/world/camera.h"
#include "action_scene/world_test.h"

#include <numbers>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Stands in for a creature that can be hit. It records a knock without moving, so it stays in
// reach for the next blow.
struct Dummy final : MobileCreature, SpellTarget {
    // Distance, speed and whether it flew.
    using Knock = std::tuple<double, double, bool>;

    void play_beattack_effect() override { ++flinches; }
    void hit_back(Vec2 from, double distance, double angle, bool fly) override
    {
        struck_from = from;
        struck_along = angle;
        // Notes the speed in force at the knock and resets it to 50. A recorded 50 thus means that
        // the attack left the speed alone, and any other value was set by that blow.
        knocks.emplace_back(distance, std::exchange(m_speed, 50), fly);
    }

    int flinches = 0;
    Vec2 struck_from{0, 0};
    double struck_along = 0;
    std::vector<Knock> knocks;
};

class Spells : public WorldTest {
protected:
    Spells()
    {
        CameraManager::set_current_camera(camera);
        // The type has to be known before an entity of it is created.
        EntityManager::define_type("Dummy", [] { return std::make_shared<Dummy>(); });
        hero = create<Hero>("PlayerAvatar", {0, 0});
        hero->set_avatar_model();
        // One unit inside the reach of 400 that the firebird test relies on.
        dummy = create<Dummy>("Dummy", {399, 0});
    }

    static constexpr Vec2 aim{1000, 0};
    CameraPtr camera = CameraManager::create_camera();
    std::shared_ptr<Hero> hero;
    std::shared_ptr<Dummy> dummy;
};

TEST_F(Spells, APoolDropsWhatItCannotServeAndRecovers)
{
    for (int fan = 0; fan < 3; ++fan)
        BulletBallManager::play_fly_item(*hero, {100, 60}, 2);
    step(29);
    // The three fans ask for more than the pool holds, so 20 are shown and the surplus is dropped
    // rather than queued.
    EXPECT_THAT(shown("good.png"), SizeIs(20));
    step();
    EXPECT_THAT(shown("good.png"), IsEmpty());
    BulletBallManager::flyto({0, 0}, aim, 2, false);
    step();
    EXPECT_THAT(shown("good.png"), SizeIs(1));
    // Finished items stay in the layer as hidden nodes, so a later flight reuses one and the
    // number of nodes does not grow.
    EXPECT_THAT(LayerManager::get_layer_effect()->children(), SizeIs(20));
}

TEST_F(Spells, ArrowsFanOutPointingTheirWayForASecond)
{
    BulletManager::play_fly_item(*hero, {100, 60}, 9);
    step(59);
    const auto arrows = shown("aa.png");
    ASSERT_THAT(arrows, SizeIs(5));
    step();
    // The middle arrow has gone 100 at 10 degrees: 100 * cos 10 = 98.48 across, and 60 + 100 * sin
    // 10 = 77.36 up. Its rotation is 180 - 10 = 170.
    EXPECT_THAT(arrows[2]->position(), IsNear(98.48, 77.36));
    EXPECT_NEAR(arrows[2]->rotation(), 170, 0.01);
}

TEST_F(Spells, AThrownBallHurtsWhereItsTargetStandsWhenItLands)
{
    SpellManager::do_cast_spell(*hero, *dummy);
    EXPECT_EQ(playing(*hero), "attack_right");
    // Moved after the cast but before the ball is thrown, which tells the place at landing from
    // the place at casting.
    dummy->set_position({200, 300});
    wait(0.25);
    EXPECT_THAT(shown("ball.png"), IsEmpty());
    wait(0.3);
    EXPECT_THAT(damage_shown(), ElementsAre("HP-100"));
    wait(0.4);
    EXPECT_THAT(damage_shown(), IsEmpty());
    // The label has risen above x = 200, where the dummy stands now, not above 399, where it stood
    // at the cast. The slot keeps its last position after it is hidden.
    EXPECT_EQ(PopDamageManager::slots().front()->position(), Vec2(200, 480));
}

TEST_F(Spells, TheComboHasThreeBlowsAndShakesOnTheOddOnes)
{
    // A step outside the combo must lead back to the first blow.
    hero->attack_step = 7;
    for (const auto& [state, shakes] :
         {std::pair{"attack1", true}, {"attack2", false}, {"attack3", true}, {"attack1", true}}) {
        // The offset of an earlier shake would otherwise remain and be taken for a new one.
        camera->set_offset({0, 0});
        SpellManager::do_attack_bullet(*hero, aim, 1, {});
        EXPECT_EQ(hero->state(), state);
        EXPECT_EQ(camera->get_offset().y == 8, shakes) << state;
    }
}

TEST_F(Spells, OnlyTheThirdBlowIsHardAndSometimesLaunches)
{
    // No entity has the id 99; it has to be skipped without keeping the dummy from being hit.
    const SpellManager::TargetIds ids{99, dummy->m_id};
    const struct {
        Callback attack;
        double usual, third, speed;
    } cases[] = {{[&] { SpellManager::do_attack_pos_fs(*hero, aim, ids); }, 50, 100, 1000},
                 {[&] { SpellManager::do_attack_pos(*hero, aim, ids); }, 50, 100, 1000},
                 {[&] { SpellManager::do_attack_bullet_fs(*hero, aim, 2, ids); }, 80, 120, 800},
                 {[&] { SpellManager::do_attack_bullet(*hero, aim, 2, ids); }, 40, 50, 800}};
    for (const auto& [attack, usual, third, speed] : cases) {
        dummy->knocks.clear();
        for (int blow = 0; blow < 600; ++blow)
            attack();
        const auto count = [&](Dummy::Knock knock) { return std::ranges::count(dummy->knocks, knock); };
        // Two of three blows are usual, so 600 give exactly 400, wherever in the combo the case
        // starts.
        EXPECT_EQ(count({usual, 50, false}), 400);
        EXPECT_EQ(count({third, speed, false}) + count({250, 1400, true}), 200);
        // About 30 percent of the 200 third blows launch. The spread is roughly 6.5, so a margin
        // of 20 is about three times that.
        EXPECT_NEAR(count({250, 1400, true}), 60, 20);
    }
    EXPECT_EQ(dummy->flinches, 2400);
    // No frame runs here, so the hero still stands at the origin. Each blow sets the same step of
    // 54 towards the aim again instead of adding to it.
    EXPECT_THAT(hero->driver().path(), ElementsAre(Vec2(54, 0)));
    EXPECT_EQ(hero->m_nextx, 54);
}

TEST_F(Spells, ASlashAndItsKnockFollowTheAimWhereverTheTargetStands)
{
    hero->set_position({200, 300});
    SpellManager::do_attack_pos_fs(*hero, {100, 400}, {dummy->m_id});
    EXPECT_EQ(dummy->struck_from, Vec2(200, 300));
    // The aim lies 100 to the left and 100 up, which is 135 degrees, or 0.75 pi. The dummy stands
    // down to the right, so its own direction would give another angle.
    EXPECT_DOUBLE_EQ(dummy->struck_along, 0.75 * std::numbers::pi);
    step();
    const SpritePtr slash = shown("effect3").at(0);
    EXPECT_EQ(slash->position(), Vec2(200, 350));
    // Sprites turn clockwise from pointing up, so a direction of 135 degrees becomes 90 - 135 =
    // -45.
    EXPECT_FLOAT_EQ(slash->rotation(), -45);
}

TEST_F(Spells, TheFirebirdReachesFourHundredAndFireRainPushesNobody)
{
    // Exactly 400 away and so just out of reach, while the dummy at 399 is hit. Fire rain gets
    // this one's id and hurts it by 200 without a knock.
    const auto far = create<Dummy>("Dummy", {400, 0});
    SpellManager::do_attack_firebird(*hero, aim);
    SpellManager::do_attack_firerain(*hero, aim, {far->m_id});
    SkillManager::playAllScreenEff();
    step();
    EXPECT_THAT(dummy->knocks, SizeIs(1));
    EXPECT_THAT(far->knocks, IsEmpty());
    EXPECT_THAT(damage_shown(), ElementsAre("HP-100", "HP-200"));
    EXPECT_EQ(shown("effect1").at(0)->rotation(), 90);
    EXPECT_THAT(shown("effect2"), SizeIs(6));
    wait(1);
    EXPECT_THAT(shown("effect"), IsEmpty());
}

TEST_F(Spells, AFireballHurtsEachItPassesOnceAndThenIsGone)
{
    create("Creature", {399, 50});
    // Taken before the cast, so that the comparison at the end shows whether the ball's timers
    // went away with it.
    const std::size_t timers = timer::running().size();
    SpellManager::do_attack_fireball(*hero, aim);
    wait(0.6);
    // The ball flies along y = 0 through the dummy and hurts it once; the creature 50 above that
    // line adds no label.
    EXPECT_THAT(damage_shown(), ElementsAre("HP-100"));
    EXPECT_THAT(shown("effect6"), SizeIs(1));
    wait(0.4);
    EXPECT_THAT(shown("effect6"), IsEmpty());
    EXPECT_EQ(timer::running().size(), timers);
}

TEST_F(Spells, TheMenuPreparesSkillsAndChangesCareer)
{
    SpellMenuManager::create_skillbtn();
    for (const auto& [y, skill] : {std::pair{300, 10002}, {400, 10003}, {500, 10001}}) {
        // The hero is set moving first, so the check below shows that preparing a skill stops it.
        hero->move(aim);
        tap({200, y});
        EXPECT_EQ(hero->prepare_skill, skill);
        EXPECT_FALSE(hero->driver().moving());
    }
    for (const int career : {3, 2, 1}) {
        // Holding the old sprite keeps it alive, so the new one cannot turn up at the same address
        // and look unchanged.
        const SpritePtr before = hero->get_real_sprite();
        tap({100 + 100 * career, 600});
        EXPECT_EQ(hero->career, career_type{career});
        EXPECT_NE(hero->get_real_sprite(), before);
        // The new model keeps the direction in which the hero last moved.
        EXPECT_EQ(playing(*hero), "stand_right");
    }
}

} // namespace
} // namespace bw
