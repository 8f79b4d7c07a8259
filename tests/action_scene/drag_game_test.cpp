/*
 * Plays the dragging game through touches and passing time: girls are picked up, chained behind a
 * leader and dropped at beds, while boys catch them and carry them to an exit. The Dragging
 * fixture installs an Owner that records girls, boys, lives and scores, and loads an open map with
 * three beds. Its helpers send the touches and wait long enough for creatures to arrive; the tests
 * then read the Owner and the creatures.
 */
#include "action_scene/drag_game/boy.h"
#include "action_scene/drag_game/monster.h"
#include "action_scene/geometry/gameutils.h"
#include "action_scene/world_test.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"

namespace bw {
namespace {

using gameutils::position_distance;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using GirlPtr = std::shared_ptr<Monster>;

struct Owner final : DragController, GamePlayer {
    int getFubenID() const override { return level; }
    void addGirl(const GirlPtr& girl) override { girls.push_back(girl); }
    // Exactly one entry must go, so a girl who is removed twice or was never added fails the test.
    void removeGirl(const GirlPtr& girl) override { EXPECT_EQ(std::erase(girls, girl), 1); }
    void addBoy(const std::shared_ptr<Boy>&) override { ++boys; }
    void removeBoy(const std::shared_ptr<Boy>&) override { --boys; }
    std::vector<GirlPtr> getGirlList() const override { return girls; }

    int getLife() const override { return life; }
    void setLife(int value) override
    {
        life = value;
        // The world is emptied from inside the call that took the last life, so the caller must
        // cope with its entities going away under it.
        if (life == 0)
            EntityManager::destroy_all_entity();
    }
    int getX() const override { return x; }
    void setX(int value) override { x = value; }
    void addScore(int count, double multiple) override { scores.push_back(count * multiple); }

    int level = 1;
    std::vector<GirlPtr> girls;
    int boys = 0;
    int life = 5;
    int x = 7;
    std::vector<double> scores;
};

// The girls' speed is 0 unless a test gives one, so that they stand where they are put.
class Dragging : public WorldTest {
protected:
    // The beds stand 900 apart, so a drop less than 300 from one is out of reach of the others.
    static constexpr Vec2 beds[] = {{100, 1500}, {1000, 1500}, {1900, 1500}};

    Dragging()
    {
        DragGame::install({owner, owner, {{1, {{{900, 900}, {300, 100}}}}}, {{1, {0}}, {3, {120}}}});
        load_map(std::vector<std::string>(20, std::string(20, '.')), 100, {std::begin(beds), std::end(beds)});
        GameManager::setEffSongState(true);
    }

    // The usual lifetime of 100 seconds outlasts the tests that do not set their own.
    GirlPtr girl(Vec2 position, int type = 1, int seconds = 100)
    {
        return create<Monster>("Monster", position, {.typeID = type, .lifeTime = seconds});
    }

    void pick_up(Draggable& creature)
    {
        // Dragging runs at 45 times the speed, here 2250 a second, so the one-second wait in
        // drag_to covers every drag in these tests.
        creature.setSpeed(50);
        touch(TouchPhase::began, creature.get_position());
    }

    void drag_to(Vec2 point)
    {
        touch(TouchPhase::moved, point);
        wait(1);
    }

    void drop_at(Vec2 point)
    {
        // The creature has to arrive before the touch ends, so that both are at the same point
        // when the drop is judged.
        drag_to(point);
        touch(TouchPhase::ended, point);
        step();
    }

    std::shared_ptr<Boy> boy_carrying(const GirlPtr& victim)
    {
        const auto boy = create<Boy>("Boy", victim->get_position());
        boy->updateLifeTime();
        step();
        // A catch that fails shows up here, not as a puzzling result in the test that builds on
        // it.
        EXPECT_TRUE(boy->getisEate() && victim->getisBeEate());
        return boy;
    }

    static bool heard(const std::string& name)
    {
        return AudioManager::LoadEffectFile().contains("sounds/" + name + ".mp3");
    }

    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

TEST_F(Dragging, AGirlWandersUntilHerTimeRunsOutAndCostsOneLife)
{
    // With 3 seconds to live she is stopped for 5, and neither moves nor ages. After continue_ she
    // is still there at 3 seconds, and the two extra frames take her over the limit.
    const GirlPtr lost = girl({600, 300}, 1, 3);
    lost->setSpeed(50);
    lost->Instop();
    wait(5);
    EXPECT_EQ(lost->get_position(), Vec2(600, 300));
    lost->continue_();
    wait(3);
    EXPECT_TRUE(lost->in_world());
    EXPECT_NE(lost->get_position(), Vec2(600, 300));
    step(2);
    EXPECT_THAT(shown("bed.png"), SizeIs(1));

    // She has left by now, so an update, a touch, a selection and a second destroy must not charge
    // for her again: life goes from 5 to 4 and x from 7 to 6 once.
    EntityManager::update();
    pick_up(*lost);
    SET_CURRENT_SELECTED_ENTITY(lost);
    EXPECT_EQ(GET_CURRENT_SELECTED_ENTITY(), nullptr);
    EntityManager::destroy_entity(lost->m_id);
    EXPECT_EQ((std::array{owner->life, owner->x}), (std::array{4, 6}));
    EXPECT_THAT(owner->girls, IsEmpty());
}

TEST_F(Dragging, TheFirstWhoseBoxHoldsTheTouchIsPickedUpAndKeptThroughACancel)
{
    const GirlPtr first = girl({300, 300}, 1, 2);
    const GirlPtr second = girl({300, 300}, 2);
    // Each miss is one unit outside the box, which reaches 40 to the side and from her position to
    // 140 above it. The corner (340, 440) still hits.
    for (const Vec2 miss : {Vec2{341, 350}, {300, 299}, {300, 441}}) {
        touch(TouchPhase::began, miss);
        EXPECT_EQ(GET_CURRENT_SELECTED_ENTITY(), nullptr);
    }
    touch(TouchPhase::began, {340, 440});
    touch(TouchPhase::cancelled, {340, 440});
    // Five seconds exceed her lifetime of 2, so a held girl does not age, and the cancel has not
    // let go of her.
    wait(5);
    EXPECT_TRUE(first->m_is_chosen() && first->in_world() && heard("girl_hold"));
    EXPECT_FALSE(second->getisBeHoud());
    tap({600, 900});
    EXPECT_FALSE(first->m_is_chosen() || first->getisBeHoud());
}

TEST_F(Dragging, GirlsOfOneTypeChainUpAndScoreTogether)
{
    // late is made before early but is met after her, so the chain follows the order of meeting.
    // stranger stands between them and is passed by for her type.
    const GirlPtr late = girl({500, 700}, 2);
    const GirlPtr stranger = girl({500, 500}, 1);
    const GirlPtr early = girl({500, 300}, 2);
    const GirlPtr leader = girl({500, 100}, 2);
    leader->setmultipleScore(10);
    pick_up(*leader);
    for (const float y : {350, 550, 750, 1100})
        drag_to({500, y});
    EXPECT_NEAR(position_distance(leader->get_position(), early->get_position()), 50, 0.01);
    EXPECT_NEAR(position_distance(early->get_position(), late->get_position()), 50, 0.01);
    EXPECT_EQ(late->state(), "garb");

    // At 299 the drop is just within the bed's reach. Three girls times the leader's 10 make one
    // score of 30, and the labels grow by 7 for each girl.
    drop_at(beds[1] - Vec2{0, 299});
    EXPECT_THAT(damage_shown(), ElementsAre("HP-7", "HP-14", "HP-21"));
    EXPECT_THAT(owner->scores, ElementsAre(30));
    EXPECT_THAT(owner->girls, ElementsAre(stranger));
    EXPECT_EQ((std::array{owner->life, owner->x}), (std::array{5, 8}));
    EXPECT_TRUE(heard("girl_list") && heard("girl_good_2"));
    EXPECT_EQ(GET_CURRENT_SELECTED_ENTITY(), nullptr);
}

TEST_F(Dragging, AnyOtherDropScattersTheChainAndAWrongBedCostsALife)
{
    // All are girls of type 1. Exactly 300 from a bed is already out of reach, and only beds[1] on
    // level 1 costs a life; the other drops just break the chain.
    const struct {
        Vec2 point;
        int level;
        bool lost;
    } cases[] = {{beds[0] - Vec2{0, 300}, 1, false},
                 {beds[2], 1, false},
                 {beds[1], 1, true},
                 {beds[0], 2, false},
                 {beds[1], 2, false}};
    for (const auto& [point, level, lost] : cases) {
        owner->level = level;
        owner->life = 5;
        const GirlPtr leader = girl({500, 900});
        const GirlPtr follower = girl({600, 900});
        pick_up(*leader);
        drag_to({600, 950});
        // Without a chain to begin with, the checks for a scattered one below would pass for
        // nothing.
        ASSERT_TRUE(follower->get_pre_ent());
        drop_at(point);
        EXPECT_EQ(leader->in_world(), !lost);
        EXPECT_EQ(owner->life, 5 - lost);
        EXPECT_FALSE(follower->get_pre_ent() || follower->isMoveByList);
        EXPECT_EQ(follower->state(), "walk");
        EntityManager::destroy_all_entity();
    }
    EXPECT_THAT(owner->scores, IsEmpty());
}

TEST_F(Dragging, ADropNearTwoBedsCountsForTheFirst)
{
    load_map({"."}, 2000, {{400, 400}, {500, 400}});
    pick_up(*girl({450, 300}));
    // The drop is 90 from the first bed and 10 from the second. Choosing the nearer one would cost
    // a life instead of scoring.
    drop_at({490, 400});
    EXPECT_THAT(owner->scores, SizeIs(1));
    EXPECT_EQ(owner->life, 5);
}

TEST_F(Dragging, AFollowerKeepsOutOfBarriersAndTheChainClosesBehindOneWhoLeaves)
{
    load_map({"...", "#..", "..."}, 100);
    const GirlPtr leader = girl({140, 150});
    const GirlPtr middle = girl({20, 150});
    const GirlPtr last = girl({280, 280});
    pick_up(*leader);
    leader->jump_the_queue(*middle);
    leader->jump_the_queue(*last);
    // The leader already heads this chain, so joining behind its last member must change nothing,
    // or the chain would become a ring.
    last->jump_the_queue(*leader);
    step();
    EXPECT_FALSE(leader->get_pre_ent());
    // Straight behind the leader is (90, 150), inside the barrier that covers x from 0 to 100.
    // Turned by 60 degrees at the same distance of 50, the place is (140 - 25, 150 - 43.3), which
    // is clear.
    EXPECT_THAT(middle->get_position(), IsNear(115, 106.7));
    EntityManager::destroy_entity(middle->m_id);
    step();
    EXPECT_NEAR(position_distance(leader->get_position(), last->get_position()), 50, 0.01);
}

TEST_F(Dragging, ABoyCarriesTheNearestGirlOffByTheNearestExit)
{
    const GirlPtr far = girl({1100, 600});
    const GirlPtr near = girl({400, 300});
    const auto boy = create<Boy>("Boy", {200, 300});
    // Stops at the frame of the catch, so that she is seen in his hands before he gets away; 600
    // frames only bound the search.
    for (int frame = 0; frame < 600 && !boy->getisEate(); ++frame)
        step();
    EXPECT_TRUE(near->getisBeEate() && heard("girl_becach"));
    EXPECT_EQ(near->get_position(), boy->get_position() + Vec2(0, 70));
    wait(4);
    EXPECT_NEAR(position_distance(boy->get_position(), {300, 100}), 19, 1);
    EXPECT_THAT(owner->girls, ElementsAre(far));
    EXPECT_EQ((std::array{owner->life, owner->x, owner->boys}), (std::array{4, 6, 0}));
}

TEST_F(Dragging, ABoyReachesFortyAndNeverCatchesAHeldGirl)
{
    const GirlPtr victim = girl({400, 300});
    const auto boy = create<Boy>("Boy", {441, 300}, {.m_speed = 0});
    wait(2);
    EXPECT_FALSE(boy->getisEate());
    pick_up(*victim);
    // Now he is 40 away, near enough for a catch, but she is held. Only the release lets him have
    // her.
    boy->set_position({440, 300});
    wait(2);
    EXPECT_FALSE(boy->getisEate());
    touch(TouchPhase::ended, {400, 300});
    // pick_up gave her a speed of 50, with which she might walk out of his reach.
    victim->setSpeed(0);
    step();
    EXPECT_TRUE(boy->getisEate());
}

TEST_F(Dragging, TouchingOrRemovingABoyFreesHisGirl)
{
    const GirlPtr victim = girl({600, 600});
    const auto boy = boy_carrying(victim);
    // The touch is sent without pick_up, whose setSpeed would hide that holding a boy sets his
    // speed to 50. The carried girl's position lies within his box too, and the touch takes him.
    touch(TouchPhase::began, victim->get_position());
    EXPECT_TRUE(boy->m_is_chosen());
    EXPECT_FALSE(boy->getisEate() || victim->getisBeEate());
    EXPECT_EQ(boy->m_speed, 50);
    drop_at({100, 1000});
    EXPECT_EQ(boy->m_speed, 120);

    EntityManager::destroy_entity(boy_carrying(victim)->m_id);
    EXPECT_FALSE(victim->getisBeEate());
}

TEST_F(Dragging, AGirlWhoHasLeftIsNotCarriedOrPaidForAgain)
{
    const GirlPtr victim = girl({340, 100});
    const auto boy = boy_carrying(victim);
    // The exit at (300, 100) is only 40 from her, so a boy who still held her would be out within
    // the five seconds.
    victim->setLifeTime(0);
    wait(5);
    EXPECT_TRUE(boy->in_world());
    EXPECT_FALSE(boy->getisEate());
    EXPECT_EQ(owner->life, 4);
}

TEST_F(Dragging, ABoyWhoHasLeftCatchesNobody)
{
    const GirlPtr spared = girl({400, 300});
    const auto boy = create<Boy>("Boy", {400, 300});
    boy->updateLifeTime();
    EntityManager::destroy_entity(boy->m_id);
    // The shared pointer keeps the object after it has left the world, so the call is possible,
    // with the girl right beside him.
    boy->cachGirl();
    EXPECT_FALSE(spared->getisBeEate());
}

TEST_F(Dragging, GirlsOfABoysTypeFollowHimUntilHeIsDropped)
{
    const GirlPtr follower = girl({500, 600}, 3);
    const auto boy = create<Boy>("Boy", {500, 300});
    pick_up(*boy);
    drag_to({500, 650});
    drag_to({500, 900});
    EXPECT_NEAR(position_distance(boy->get_position(), follower->get_position()), 50, 0.01);
    drop_at(beds[2]);
    EXPECT_FALSE(follower->get_pre_ent());
    EXPECT_THAT(owner->scores, IsEmpty());
}

TEST_F(Dragging, TheOwnerMayClearTheWorldWhenTheLastLifeGoes)
{
    owner->life = 1;
    create("Creature", {0, 0});
    // The catch is 40 from the exit, so he leaves within the second and takes the last life. boys
    // must end at 0, which also shows that he was not removed twice.
    boy_carrying(girl({340, 100}));
    wait(1);
    EXPECT_THAT(EntityManager::entities(), IsEmpty());
    EXPECT_EQ(owner->boys, 0);
}

} // namespace
} // namespace bw
