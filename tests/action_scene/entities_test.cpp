/*
 * Checks the entity layer by itself: how ids are spent, which entities are ticked, how models and
 * skeletons join and leave the scene, and how a walker turns targets and barriers into movement.
 * The Entities tests start from an empty world, and the Walking tests from one creature with a
 * model at (150, 150). Both let frames pass and then read positions, paths, animations, the log
 * and the scene tree.
 */
#include "action_scene/creatures/boos_monster.h"
#include "action_scene/world_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

using Entities = WorldTest;

TEST_F(Entities, IdsAreSpentInTurnAndTheFirstIsThePlayer)
{
    EXPECT_EQ(EntityManager::create_entity_by_id(2, "Creature", {}), 2);
    const EntityPtr second = EntityManager::get_entity(2);
    // The counter ignores the id chosen above. It gives 1, then 2, which is taken, so nothing is
    // made; 3 is spent on the unknown type, and the next creature gets 4.
    EXPECT_EQ(EntityManager::create_entity("Creature", {}), 1);
    EXPECT_EQ(EntityManager::create_entity("MobileCreature", {}), std::nullopt);
    EXPECT_THROW(EntityManager::create_entity("Dragon", {}), engine::Fault);
    EXPECT_EQ(EntityManager::create_entity("Creature", {}), 4);
    EXPECT_EQ(EntityManager::get_entity(2), second);

    EntityManager::destroy_entity(99);
    EntityManager::destroy_all_entity();
    EXPECT_TRUE(EntityManager::entities().empty());
    EXPECT_FALSE(second->in_world());
    // The player is the entity made first, here the one with id 2, and is still returned after the
    // world has been emptied.
    EXPECT_EQ(EntityManager::get_player(), second);
}

TEST_F(Entities, TheCircleLeavesOutThePlayerAndItsRimAndOnlyMonstersAreTicked)
{
    // The ids are 1, 2 and 3 in this order. The first is the player and the third lies exactly on
    // the rim, which leaves 2.
    for (const float x : {0, 99, 100})
        create("MobileCreature", {x, 0});
    EXPECT_THAT(EntityManager::get_targetid_in_circle({0, 0}, 100), ElementsAre(2));
    // The object is still a MobileCreature; update goes by the type name alone.
    EntityManager::get_entity(3)->m_entity_type = "Monster";
    EntityManager::update();
    EXPECT_EQ(log.count("MobileCreature:update"), 1);
}

TEST_F(Entities, AModelIsDrawnUnderItsParentUntilTheEntityLeaves)
{
    const NodePtr parent = scene().add();
    const EntityPtr entity = create("Creature", {100, 200}, {.parent = parent});
    entity->set_model(std::make_unique<Model>("doll"));
    entity->play_animation("stand_up");
    // An animation that cannot be played leaves the current one running.
    entity->play_animation("dance");
    wait(1);
    EXPECT_EQ(playing(*entity), "stand_up");
    EXPECT_EQ(color_at({100, 200}), engine::red);
    EXPECT_EQ(parent->children().size(), 1);

    int ended = 0;
    entity->play_animation("attack_up", true, [&] { ++ended; });
    wait(1);
    // The first attack ran to its end and was counted. This one is cut short by the destroy, so
    // its callback must not run.
    entity->play_animation("attack_up", true, [&] { ++ended; });
    EntityManager::destroy_entity(entity->m_id);
    wait(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(parent->children().empty());
}

TEST_F(Entities, ABossBuildsItsSkeletonAndStands)
{
    const int id = *ArmatureManager::create_armature("BoosMonster", {.armaturefile = "shitou"});
    const engine::SkeletonPtr skeleton = ArmatureManager::armatures().at(id)->get_real_armature();
    EXPECT_EQ(skeleton->movement(), "stand");
    // No parent was given, so the skeleton goes to the model layer.
    EXPECT_EQ(skeleton->parent(), LayerManager::get_layer_model().get());
    ArmatureManager::destroy_armature(id);
    EXPECT_EQ(skeleton->parent(), nullptr);
}

TEST_F(Entities, ArmaturesHaveTheirOwnIdsAndPlayerAndTakeTheirProperties)
{
    const EntityPtr entity = create("Creature", {0, 0});
    const NodePtr parent = scene().add();
    ArmatureManager::define_type("Golem", [] { return std::make_shared<BoosMonster>(); });
    const EntityProps props{.parent = parent, .armaturefile = "shitou", .m_position = Vec2{30, 40}};
    // The entity has already taken this id from its own manager, and the armature gets the same
    // number, so the two counters are separate. Asking for it again among the armatures yields
    // nothing.
    EXPECT_EQ(ArmatureManager::create_armature("Golem", props), entity->m_id);
    EXPECT_EQ(ArmatureManager::create_armature_by_id(entity->m_id, "Golem", props), std::nullopt);

    const ArmaturePtr golem = ArmatureManager::player();
    // The name is the one registered above, not that of the class which the factory makes.
    EXPECT_EQ(golem->m_armature_type, "Golem");
    EXPECT_THAT(parent->children(), ElementsAre(golem->get_real_armature()));
    EXPECT_EQ(golem->get_real_armature()->position(), Vec2(30, 40));
}

TEST_F(Entities, ADestroyedModelLeavesItsParentAndIgnoresEverything)
{
    const NodePtr parent = scene().add();
    Model doll("doll");
    doll.set_parent(parent);
    doll.destroy();
    // Every call from here on must do nothing: the parent stays empty, and the attack's callback
    // would fail the test.
    doll.set_parent(parent);
    doll.set_position({1, 1});
    doll.set_mrror(true);
    doll.play("attack_up", true, [] { ADD_FAILURE(); });
    doll.remove_sprite();
    wait(1);
    EXPECT_TRUE(parent->children().empty());
}

TEST_F(Entities, AMissingModelOrSkeletonIsReportedByName)
{
    Model("ghost").play("stand_down");
    ArmatureManager::create_armature("BoosMonster", {.armaturefile = "wraith"});
    run.draw();
    EXPECT_GT(take_faults(), 0);
    // The log must hold the full path built from the name, which tells a reader which asset is
    // absent.
    EXPECT_TRUE(log.contains("models/ghost.json"));
    EXPECT_TRUE(log.contains("armature/wraith.ExportJson"));
}

class Walking : public WorldTest {
protected:
    // walker is initialised before this body runs, so it can be given its model here.
    Walking() { walker->set_model(std::make_unique<Model>("doll")); }

    std::shared_ptr<MobileCreature> walker = create<MobileCreature>("MobileCreature", {150, 150});
};

TEST_F(Walking, EachHeadingHasItsAnimationAndMirror)
{
    // The sideways animations serve both sides: headings to the right are mirrored with -1, all
    // others keep 1. The last case has the direction of the first but is only 10 by 6 long, and
    // that small rise does not count as going up.
    const struct {
        Vec2 way;
        const char* action;
        float mirror;
    } cases[] = {{{1, 1}, "walk_rightup", -1}, {{1, 0}, "walk_right", -1},      {{1, -1}, "walk_rightdown", -1},
                 {{0, 1}, "walk_up", 1},       {{-1, -1}, "walk_rightdown", 1}, {{-1, 0}, "walk_right", 1},
                 {{-1, 1}, "walk_rightup", 1}, {{0, -1}, "walk_down", 1},       {{0.1, 0.1}, "walk_right", -1}};
    for (const auto& [way, action, mirror] : cases) {
        walker->move(walker->get_position() + way * Vec2{100, 60});
        EXPECT_EQ(playing(*walker), action);
        EXPECT_EQ(walker->get_real_sprite()->scale().x, mirror) << action;
    }
}

TEST_F(Walking, ItWalksAtItsSpeedAndIsDraggedAtFortyFiveTimesThat)
{
    walker->move({250, 150});
    step(60);
    // At 50 a second, 60 frames cover half of the 100 to go, and the next 60 the rest.
    EXPECT_THAT(walker->get_position(), IsNear(200, 150));
    step(60);
    EXPECT_FALSE(walker->driver().moving());
    EXPECT_EQ(playing(*walker), "stand_right");

    walker->set_position({150, 150});
    walker->setisBeHoud(true);
    walker->move_by_touch({150, 207.5});
    step();
    // One frame of dragging is 50 * 45 / 60 = 37.5. The next has only 20 left and must end on the
    // target, not beyond it.
    EXPECT_THAT(walker->get_position(), IsNear(150, 187.5));
    step();
    EXPECT_EQ(walker->get_position(), Vec2(150, 207.5));
    EXPECT_EQ(walker->state(), "garb");
}

TEST_F(Walking, APathSkipsANearFirstPoint)
{
    // The first point is only 20 away and is dropped. The empty path that follows must not clear
    // the one already set.
    walker->driver().move_by_piexl_path({{170, 150}, {150, 400}});
    walker->driver().move_by_piexl_path({});
    EXPECT_THAT(walker->driver().path(), ElementsAre(Vec2(150, 400)));
}

TEST_F(Walking, ABarrierTurnsAWalkerAsideAndHoldsUpAHeldOne)
{
    // The first row is the top one, so the open part is x from 100 to 200, below y 200.
    load_map({"###", "#.#", "#.#"}, 100);
    const struct {
        Vec2 from, towards, detour;
    } cases[] = {{{150, 200}, {150, 290}, {214, 200}}, {{199.5, 150}, {290, 150}, {199.5, 86}}};
    // A blocked walker stays where it is for that step and gets a new target 64 to the right of
    // its heading: going up from (150, 200) that is (214, 200), and going right from (199.5, 150)
    // it is (199.5, 86).
    for (const auto& [from, towards, detour] : cases) {
        walker->set_position(from);
        walker->move(towards);
        step();
        EXPECT_EQ(walker->get_position(), from);
        EXPECT_THAT(walker->driver().path(), ElementsAre(detour));
    }
    // A held creature gets no detour: it waits at the barrier and keeps the touched point as its
    // target.
    walker->setisBeHoud(true);
    walker->move_by_touch({290, 150});
    step(3);
    EXPECT_EQ(walker->get_position(), Vec2(199.5, 150));
    EXPECT_THAT(walker->driver().path(), ElementsAre(Vec2(290, 150)));
}

TEST_F(Walking, TheLowerOfTwoIsDrawnInFrontAndBothOverTheMapHoweverHighTheyWalk)
{
    load_map({"."}, 4000);
    const auto upper = create<MobileCreature>("MobileCreature", {0, 0});
    upper->set_model(std::make_unique<Model>("doll"));
    // Later children are drawn over earlier ones, so the lower walker must come last. The height
    // of 3000 checks that an order taken from y does not push either creature below the first
    // child.
    for (const float y : {3000, 150}) {
        walker->set_position({150, y});
        upper->set_position({150, y + 40});
        walker->move({400, y});
        upper->move({400, y + 40});
        step();
        EXPECT_THAT(LayerManager::get_layer_model()->children(),
                    ElementsAre(testing::_, upper->get_real_sprite(), walker->get_real_sprite()))
            << y;
    }
}

TEST_F(Walking, AnAttackPlaysOnceButAnAvatarThatStopsKeepsItsCombo)
{
    walker->set_state("attack");
    // The attack still plays after 11 frames, and the twelfth brings back the stand.
    step(11);
    EXPECT_EQ(playing(*walker), "attack_down");
    step();
    EXPECT_EQ(playing(*walker), "stand_down");

    const auto avatar = create<Hero>("PlayerAvatar", {0, 0});
    // With in_lianji set, stop ends the roll but leaves the attack state alone.
    avatar->is_rolling = avatar->in_lianji = true;
    avatar->set_state("attack2");
    avatar->driver().stop();
    EXPECT_FALSE(avatar->is_rolling);
    EXPECT_EQ(avatar->state(), "attack2");
}

} // namespace
} // namespace bw
