#include "support/journey_test.h"

using namespace bw;

namespace {

using Title = JourneyTest;

TEST_F(Title, TheBackKeyAsksBeforeQuitting)
{
    reach_map();
    press_back(curtain_seconds);
    ASSERT_EQ(game->windows(), Windows{"load"});

    press_back();
    tap("exit", "close_btn");
    EXPECT_EQ(game->windows(), Windows{"load"});
    EXPECT_FALSE(engine::runtime().quit_requested());

    press_back();
    tap("exit", "ok_btn");
    EXPECT_TRUE(engine::runtime().quit_requested());
}

TEST_F(Title, APhoneDecidesWhetherTheGameAsks)
{
    options.bridge = true;
    start();
    wait_for("load");

    press_back();
    EXPECT_EQ(game->pay("0"), "exit");
    EXPECT_FALSE(showing("exit"));

    press_back();
    game->pay("3");
    wait_for("exit");
    tap("exit", "close_btn");

    press_back();
    leave_title();
    game->pay("3");
    EXPECT_FALSE(showing("exit")) << "the answer came after the title screen had gone";
}

} // namespace
