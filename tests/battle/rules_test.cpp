/*
 * Checks the arithmetic of a battle as plain functions, with no scene or game running. Tables of
 * inputs and results pin down what a group pays, which slots a wall closes, how fast the grid
 * moves for a given lowest bubble, and how a touch becomes an angle and a pose. Most rows sit on a
 * border or right beside it, so moving a threshold in the rules breaks a row here.
 */
#include "battle/rules/aim.h"
#include "battle/rules/score.h"
#include "battle/rules/sinking.h"

#include <gtest/gtest.h>

using namespace bw;

TEST(Score, GrowsWithGroupSizeAndStreak)
{
    // The first three bubbles pay 100 each and later ones 200, 300 and so on, so five give 800. A
    // combo of 4 adds 400, which makes 1200, while combos of 1 and below add nothing.
    const struct {
        int bubbles, combo, points;
    } cases[] = {{1, 0, 100}, {1, 2, 300}, {3, 1, 300}, {4, -1, 500}, {5, 4, 1200}, {10, 0, 3800}};
    for (const auto [bubbles, combo, points] : cases)
        EXPECT_EQ(group_score(bubbles, combo), points) << bubbles << " bubbles, combo " << combo;

    // The running sum of the single labels has to equal the group's score at every size up to 12.
    for (int labels = 0, place = 1; place <= 12; ++place)
        EXPECT_EQ(labels += member_score(place), group_score(place, 0));
    EXPECT_EQ(spare_bonus(7.5), 7000);
    EXPECT_EQ(spare_bonus(-1.5), 0);
}

TEST(Grid, WallsCloseTheSideAndLowerSlotsOfTheOutermostCells)
{
    const struct {
        int row, column;
        std::string closed;
    } cases[] = {{1, 1, "16"}, {2, 1, "1"}, {1, 2, ""}, {2, 8, ""}, {1, 9, "4"}, {2, 9, "45"}};
    for (const auto& [row, column, closed] : cases) {
        const Point centre = grid::cell_centre(row, column, 1136);
        std::string found;
        for (const grid::Slot slot : grid::slots) {
            // Going to a neighbour and back through the opposite slot must return exactly to the
            // centre.
            EXPECT_EQ(grid::slot_point(grid::slot_point(centre, slot), grid::corr_id(slot)), centre);
            if (grid::closed_by_wall(centre.x, slot))
                found += std::to_string(static_cast<int>(slot));
        }
        EXPECT_EQ(found, closed) << "row " << row << ", column " << column;
    }
    EXPECT_TRUE(grid::touches({0, 0}, {0, 62}));
    EXPECT_FALSE(grid::sits_at({0, 0}, {9, 12}));
}

TEST(Sinking, EveryBorderBelongsToTheMiddleBand)
{
    // A lowest bubble at 728 still gives the 0.5 that was passed in, and only 728.1 gives 7.
    const struct {
        double lowest, into_reach, towards_dead_line;
    } cases[] = {{447.9, 0, 0.1}, {448, 0, 0.3},   {599.9, 0, 0.3}, {600, 0.5, 0.3},
                 {728, 0.5, 0.3}, {728.1, 7, 0.3}, {820, 7, 0.3},   {820.1, 7, 7}};
    for (const auto [lowest, into_reach, towards_dead_line] : cases) {
        EXPECT_EQ(speed_into_reach(lowest, 0.5), into_reach) << lowest;
        EXPECT_EQ(speed_towards_dead_line(lowest, false), towards_dead_line) << lowest;
    }
    EXPECT_EQ(speed_towards_dead_line(900, true), 0.3);

    // Ten calls use up each unit of speed, so 1.2 takes 12. A rounding residue above zero would
    // add a step.
    for (const auto& [first, expected_steps] : {std::pair{1.2, 12}, {5, 50}, {9, 90}, {13, 130}}) {
        int steps = 0;
        for (double speed = first; speed > 0; speed = slackened(speed))
            ++steps;
        EXPECT_EQ(steps, expected_steps);
    }
}

TEST(Aim, IsMirroredUpwardsAndLimitedAndPicksThePose)
{
    EXPECT_DOUBLE_EQ(aim_angle(launcher_point, {330, 155}), 45);
    EXPECT_EQ(aim_angle(launcher_point, {0, 170}), 150);
    EXPECT_EQ(aim_angle(launcher_point, {640, 170}), 30);

    // Leans of -36 and 12 match no frame, yet still pick a throw.
    const struct {
        double lean;
        std::optional<int> frame;
        const char* throw_;
    } cases[] = {{-60, 1, "left"},  {-36, {}, "left"}, {-15, 2, "above"},  {0, 3, "above"},
                 {12, {}, "above"}, {15, 4, "above"},  {15.1, 4, "right"}, {37, 5, "right"}};
    for (const auto& [lean, frame, throw_] : cases) {
        EXPECT_EQ(look_frame(lean), frame) << lean;
        EXPECT_STREQ(get_girlshoot(lean), throw_) << lean;
    }
}
