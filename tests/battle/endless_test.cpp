// An endless run: the seam between two chunks, the rising difficulty and the end.
#include "battle/field_test.h"
#include "battle/scenes/unlimit_battle.h"
#include "levels/catalogue.h"

using namespace bw;

namespace {

class Endless : public FieldTest {
protected:
    // Makes every chunk of the first difficulty this one, and starts a run.
    void run_on(const Drawing& drawing, const std::vector<int>& shots)
    {
        // Whichever chunk of this step the run picks, it gets the same grid and shots. This must
        // come before enter_endless(), which starts the run.
        for (const UnbattleConfig* chunk : chunks_of_step(1))
            unbattleConfig({chunk->id, 1, 2, cells(drawing), faces(shots)});
        game->enter_endless();
        step_until([&] { return now().ready; });
    }

    // The bottom line is measured within the moving layer, so the layer's offset has to be added
    // to get a height that sinks with the grid.
    double lowest() { return BattleManager::get_bottomLine() + now().current_y; }

    // Tall enough to come into reach before its top edge shows.
    static Drawing tall_chunk()
    {
        Drawing drawing;
        // Eight full rows of nine make 72 bubbles. The two rows below add nine and one, so a chunk
        // has 82.
        for (int pair = 0; pair < 4; ++pair)
            drawing.insert(drawing.end(), {"# # # # # # # # #", " # # # # # # # # #"});
        drawing.insert(drawing.end(), {"# # # $ 2 2 # # #", " . . . . 2 . . . ."});
        return drawing;
    }
};

TEST_F(Endless, OldBubblesHangLinkedUnderTheNextChunkWithoutAJump)
{
    const Drawing chunk = tall_chunk();
    run_on(chunk, {1, 3, 4});
    double before = 0;
    // One chunk has 82 bubbles and two have 164, so passing 100 means that the next one has
    // joined. Until then each step stores the height, which leaves `before` at its value from the
    // last step ahead of the change.
    step_until([&] {
        const bool changed = now().bubbles.size() > 100;
        before = changed ? before : lowest();
        return changed;
    });
    // The step that joins the chunks also moves the grid, so the difference is the sinking of that
    // one step and nothing more.
    EXPECT_NEAR(lowest(), before - sink_speed::steady - sink_speed::at_start, 1e-9);
    Drawing both = chunk;
    // A chunk has ten rows, an even number, so the stagger of the old rows still fits when they
    // hang below the new ones.
    both.insert(both.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(drawn(), both);
    EXPECT_EQ(now().isWin, WinState::playing);

    // The drop test must find nothing loose, which shows that the old rows count as hanging from
    // the new chunk.
    BattleManager::set_willfall();
    EXPECT_EQ(drawn(), both);
    shoot_at(20, 2);
    EXPECT_EQ(now().next, BallFace::colour_1) << "the list starts over";
}

TEST_F(Endless, AChangeWaitsForTheLabelsAndKeepsTheScore)
{
    run_on(tall_chunk(), {2});
    step_until([&] { return BattleManager::topheight() + now().current_y < 1253; });
    // Row 11 is the first free row. Its sixth cell touches the 2 in row 10, which touches both 2s
    // in row 9, so the shot completes a group of four.
    fire_at(11, 6);
    step_until([&] { return scene().scorefntNum() > 0; });
    // The win has to come while score labels are still counted, or the next wait would prove
    // nothing.
    step_until([&] { return now().isWin == WinState::won; });
    EXPECT_GT(scene().scorefntNum(), 0);
    step_until([&] { return now().isWin == WinState::playing; });
    EXPECT_EQ(scene().scorefntNum(), 0);
    EXPECT_EQ(now().score, 500);
    EXPECT_EQ(now().combo, 1);
}

TEST_F(Endless, HasNoPuddingsOrBossAndABiggerBlast)
{
    Drawing chunk = tall_chunk();
    chunk[0] = "P P P P B P P P P";
    run_on(chunk, {1});
    // The puddings and the boss drawn into the top row must have come out as plain colours.
    EXPECT_EQ(drawn()[0].find_first_not_of(" 1234567"), std::string::npos);

    game->wait(2);
    load(BallType::bomb);
    shoot_at(10, 4);
    EXPECT_GT(now().score, 2000);
}

TEST_F(Endless, GetsHarderEveryMinuteEvenWhenPausedAndEndsAtTheDeadLine)
{
    run_on(tall_chunk(), {1});
    // The cast throws if the scene is of another type. The reference is used again after restar(),
    // so this relies on the restart keeping the same scene object.
    const auto& run = dynamic_cast<unlimitBattle&>(scene());
    scene().pause(true);
    game->wait(60);
    EXPECT_EQ(run.currlevel(), 2);
    game->wait(600);
    // Eleven minutes at one level a minute would give 12 from a start at 1, so this checks the cap
    // at 10.
    EXPECT_EQ(run.currlevel(), 10);

    // A restart sets the difficulty back to 1 and also lifts the pause, or the grid could not
    // reach the dead line below.
    scene().restar();
    EXPECT_EQ(run.currlevel(), 1);
    step_until([&] { return now().isWin == WinState::lost; });
    // Ending a pause after the loss must neither open the window again nor restart the climb in
    // difficulty.
    scene().pause(false);
    game->wait(60);
    EXPECT_EQ(opened["unlimit"], std::vector{0});
    EXPECT_EQ(run.currlevel(), 1);
}

} // namespace
