/*
 * Checks the curtain, the cloud sweep and the small node animations by stepping time and comparing
 * positions, callback counts and captured frames with a known timeline. The fixture sets up the
 * curtain on top of the window layers, and its callback counter is shared by the curtain and line
 * tests.
 */
#include "engine/scene/color_layer.h"
#include "ui/transition/clouds.h"
#include "ui/transition/curtain.h"
#include "ui/transition/effect_action_config.h"
#include "ui_test.h"

namespace bw {
namespace {

class Transitions : public UiTest {
protected:
    Transitions() { Curtain::init(); }

    // Takes the last child of the UI layer for the panel, so a test that uses this must not add
    // nodes there after the curtain.
    static float left_panel_x() { return ui_layer().children().back()->position().x; }

    // Lays a glaring layer beneath the windows and looks for a pixel of exactly that colour. Every
    // column is read, as the panels part sideways and a seam may be narrow; rows can be sampled.
    bool screen_is_covered()
    {
        constexpr Color glaring{0, 255, 0};
        LayerManager::get_layer_terrain()->add<engine::ColorLayer>(glaring);
        run.draw();
        const engine::Bitmap frame = engine::renderer().capture();
        for (int y = 0; y < 1136; y += 5) {
            for (int x = 0; x < 640; ++x) {
                if (frame.pixel(x, y) == glaring)
                    return false;
            }
        }
        return true;
    }

    int closes = 0;
    const Callback count_close = [this] { ++closes; };
};

TEST_F(Transitions, TheCurtainOpensAtTheFirstRetryAfterItHasClosed)
{
    Curtain::hide();
    Curtain::show(count_close);
    wait(0.3);
    // Too early, as closing takes a second, so the request waits. The panel still stands at 100 at
    // 1.3 seconds and is at -60 at 1.8, half way to its open place at -220.
    Curtain::hide();
    wait(0.7);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen_is_covered());
    wait(0.3);
    EXPECT_NEAR(left_panel_x(), 100, 0.01);
    wait(0.5);
    EXPECT_NEAR(left_panel_x(), -60, 0.01);
    wait(0.5);
    EXPECT_FALSE(Curtain::needOpen());
    EXPECT_FALSE(screen_is_covered());
}

TEST_F(Transitions, TheCurtainCanBeDrawnAtEveryStepOfItsWay)
{
    Curtain::show(count_close);
    for (int step = 0; step < 70; ++step) {
        run.step();
        run.draw();
    }
    Curtain::hide();
    for (int step = 0; step < 70; ++step) {
        run.step();
        run.draw();
    }
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen_is_covered());
}

TEST_F(Transitions, EachShowOfTheCurtainCallsBackAfterItsOwnSecond)
{
    Curtain::show(count_close);
    wait(0.5);
    // Neither restarts nor replaces the first show: the callbacks come at 1 and 1.5 seconds.
    Curtain::show(count_close);
    wait(0.5);
    EXPECT_EQ(closes, 1);
    wait(0.5);
    EXPECT_EQ(closes, 2);
}

TEST_F(Transitions, AShowDuringAnOpeningClosesAndTheNextHideOpens)
{
    Curtain::show(count_close);
    wait(1);
    Curtain::hide();
    wait(0.5);
    // Cuts in half way through the opening. The long wait shows that the earlier hide does not
    // open the curtain again later.
    Curtain::show(count_close);
    wait(3);
    EXPECT_TRUE(Curtain::isClose());
    EXPECT_TRUE(screen_is_covered());
    Curtain::hide();
    wait(1);
    EXPECT_EQ(left_panel_x(), -220);
    EXPECT_EQ(closes, 2);
}

TEST_F(Transitions, ASweepCoversTheScreenHalfWayAndHidesTheTopBarMeanwhile)
{
    const BigCloudLayer bank = BigCloudLayer::create();
    ui_layer().add_child(bank.view, 100);
    GameUIManager::show_window("user");
    for (const auto sweep : {&BigCloudLayer::run_to_buttom, &BigCloudLayer::run_to_top}) {
        (bank.*sweep)();
        wait(1);
        EXPECT_TRUE(screen_is_covered());
        EXPECT_FALSE(GameUIManager::is_showing("user"));
        wait(1);
        EXPECT_TRUE(GameUIManager::is_showing("user"));
    }
}

TEST_F(Transitions, ACloudDriftsAndStartsOver)
{
    const SpritePtr cloud = cloudlayer::create_clouds(1, {-120, 1450}, {900, 0}, 15);
    ui_layer().add_child(cloud);
    // The cloud covers 900 units in 15 seconds, 60 a second, so 2 seconds into its second trip it
    // is 120 from the start.
    wait(15 + 2);
    EXPECT_NEAR(cloud->position().x, -120 + 120, 0.1);
    EXPECT_NEAR(cloud->scale().x, 0.8, 0.001);
}

TEST_F(Transitions, NamedAnimationsAreSharedAndALineWaitsItsDelay)
{
    EXPECT_EQ(effectAction_config::get_acction("jelly").value(), effectAction_config::get_acction("jelly"));
    EXPECT_FALSE(effectAction_config::get_acction("wobble"));

    const NodePtr node = ui_layer().add();
    const auto line = FlyDispManager::createline(node, {0, -100}, {0, 50}, 0.4, 0.5, count_close);
    line->start();
    // The last number is the delay and 0.4 the run: the node still waits at 0.5 seconds and
    // arrives at 0.9.
    wait(0.5);
    EXPECT_NEAR(node->position().y, -100, 0.01);
    wait(0.4);
    EXPECT_NEAR(node->position().y, 50, 0.01);
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace bw
