// All that a player can reach, played through the real screens on the real levels.
#include "autoplay/autoplayer.h"
#include "support/journey_test.h"

using namespace bw;

namespace {

class WholeGame : public JourneyTest {
protected:
    static constexpr int last_level = 24;

    // Plays the running level, and leaves its result as the only dialog.
    void win(int level)
    {
        ASSERT_EQ(game->battle()->battleId, level);
        ASSERT_TRUE(Autoplayer(*game).play());
        wait_for("result");
        game->wait(curtain_seconds);
        if (showing("vip"))
            tap("vip", "backItem");
        if (showing("newtitle"))
            tap("newtitle", "getItem", curtain_seconds);
        ASSERT_EQ(game->windows(), (Windows{"fight", "result"}));
    }
};

TEST_F(WholeGame, FromTheFirstStartThroughBothChaptersToAnEndlessRun)
{
    start();
    leave_title();
    tap("award", "TakeAwards_btn", curtain_seconds);
    tap("home", "marker_1");

    for (int level = 1; level <= last_level; ++level) {
        SCOPED_TRACE(level);
        tap("start", "contineItem", curtain_seconds);
        ASSERT_NO_FATAL_FAILURE(win(level));
        // The first gate asks for every star of its chapter.
        while (level <= levels_per_chapter && UtilData::get_tower_stars(level) < max_stars) {
            ASSERT_GT(UtilData::get_life(), 0);
            tap("result", "tryItem", curtain_seconds);
            ASSERT_NO_FATAL_FAILURE(win(level));
        }
        tap("result", "contineItem", curtain_seconds);
    }
    EXPECT_EQ(UtilData::get_max_tower(), last_level);

    tap("limittips", "getItem");
    tap("enterunlimit", "begin_btn", curtain_seconds);
    Autoplayer(*game, {.seconds_per_shot = 6}).play();
    wait_for("unlimit");
    EXPECT_GT(UtilData::getHighsetScore(), 0);
    tap("unlimit", "Exit_btn", curtain_seconds);
    EXPECT_EQ(game->windows(), just_the_map);
}

} // namespace
