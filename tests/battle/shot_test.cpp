// One shot: its flight, its landing, and what pops, falls or is collected.
#include "battle/field_test.h"
#include "engine/storage/files.h"
#include "engine/widget/label.h"
#include "player/util_data.h"
#include "shell/layer_manager.h"

using namespace bw;

namespace {

class Shot : public FieldTest {
protected:
    // Two of the first colour in the third row, for a shot at row 4, column 5.
    void add_pair()
    {
        // Row 4 is shifted by half a cell, so its column 5 touches columns 5 and 6 above, and the
        // shot completes a group of three.
        for (const int column : {5, 6})
            scene().fallayer().add_bubble(grid::cell_centre(3, column, 1136), BallFace::colour_1).init_hook();
    }
};

// Texts come in child order, and nodes on the effect layer that are no labels are skipped because
// the cast gives null for them.
std::vector<std::string> score_labels()
{
    std::vector<std::string> texts;
    for (const NodePtr& node : LayerManager::get_layer_effect()->children()) {
        if (const auto label = std::dynamic_pointer_cast<engine::Label>(node))
            texts.push_back(label->text());
    }
    return texts;
}

TEST_F(Shot, ResolvesByTheRulesOfWhatItMeets)
{
    // Each string is one row from the top, and the leading space marks the rows that are shifted
    // by half a cell. Row and column name the slot that the shot is sent to. A miss leaves the
    // combo at -1, a match raises it to 1, and a dye, a bomb or iron leaves it at 0. The dyer's
    // 1300 is 1200 for a group of six, itself with three 2s and two 3s, and 100 for the blocker
    // that then falls. The bomb's 500 is four bubbles and itself.
    const struct {
        const char* what;
        BallType type;
        Drawing before;
        int row, column;
        Drawing after;
        int score, combo, puddings;
    } cases[] = {
        // clang-format off
        {"two are no group", BallType::normal,
         {"2 2 2 2 1 3 3 3 3"}, 2, 5,
         {"2 2 2 2 1 3 3 3 3",
          " . . . . 1 . . . ."}, 0, -1, 0},
        {"three pop, and what hung from them falls", BallType::normal,
         {"2 2 2 1 1 3 3 3 3",
          " . . . # . . . . .",
          ". . . 4 . . . . .",
          " . . P . . . . . ."}, 2, 5,
         {"2 2 2 . . 3 3 3 3"}, 600, 1, 1},
        {"what hangs from a younger bubble stays", BallType::normal,
         {"2 2 2 2 P 3 3 3 3",
          " . . . . 4 . . . ."}, 3, 5,
         {"2 2 2 2 P 3 3 3 3",
          " . . . . 4 . . . .",
          ". . . . 1 . . . ."}, 0, -1, 0},
        {"a pudding in the way is collected, and its load drops", BallType::normal,
         {"2 2 2 2 2 3 3 3 3",
          " . . . . P . . . .",
          ". . . . . P . . .",
          " . . . . . 4 . . ."}, 2, 4,
         {"2 2 2 2 2 3 3 3 3",
          " . . . 1 . . . . ."}, 200, -1, 2},
        {"a dye colours its neighbours instead of a match", BallType::normal,
         {"2 2 2 1 d 1 3 3 3",
          " . . . 1 . . . . ."}, 2, 5,
         {"2 2 2 4 4 4 3 3 3",
          " . . . 4 4 . . . ."}, 0, 0, 0},
        {"a dyer takes every colour that it touches, but no blocker", BallType::dyer,
         {"5 5 2 2 2 3 3 5 5",
          " . . . . . # . . ."}, 2, 5,
         {"5 5 . . . . . 5 5"}, 1300, 1, 0},
        {"a bomb spares a pudding, and gets nothing from gold", BallType::bomb,
         {"2 2 2 2 P $ 3 3 3",
          " 4 4 4 4 # 4 4 4 4"}, 3, 5,
         {"2 2 2 2 P $ 3 3 3",
          " 4 4 . . . . 4 4 4"}, 500, 0, 0},
        {"a small bomb takes its neighbours only", BallType::small_bomb,
         {"2 2 2 2 2 3 3 3 3",
          " 4 4 4 4 # 4 4 4 4"}, 3, 5,
         {"2 2 2 2 2 3 3 3 3",
          " 4 4 4 . . 4 4 4 4"}, 300, 0, 0},
        {"iron goes through a short way and is spent", BallType::iron,
         {". . . . 2 . . . .",
          " . . . . 3 . . . .",
          ". . . . 2 . . . .",
          " . . . . 3 . . . .",
          ". . . . 2 . . . .",
          " . . . . # . . . .",
          ". . . . 2 . . . ."}, 1, 5,
         {". . . . 2 . . . .",
          " . . . . 3 . . . ."}, 500, 0, 0},
        {"the ceiling takes a shot in the nearest free slot", BallType::normal,
         {"2 . . . . . . . 3"}, 1, 4,
         {"2 . . 1 . . . . 3"}, 0, -1, 0},
        {"a bomb goes off at the ceiling too", BallType::bomb,
         {"2 2 . . . 3 . 3 3"}, 1, 4,
         {"2 2 . . . 3 . 3 3"}, 100, 0, 0},
        // clang-format on
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.before, {1});
        // Counted once the field is up, so loading a booster, flying, popping and scoring must all
        // manage without reading a file.
        const int files_read = engine::files().read_count();
        // A normal ball is already in the launcher from the shot list. The other types have to be
        // loaded in front of it.
        if (test.type != BallType::normal)
            load(test.type);
        shoot_at(test.row, test.column);
        game->wait(1);
        EXPECT_EQ(drawn(), test.after);
        EXPECT_EQ(now().score, test.score);
        EXPECT_EQ(now().combo, test.combo);
        EXPECT_EQ(now().hitKeyNum, test.puddings);
        // The comparison counts as one or zero: a normal shot uses up one of the level's balls,
        // and a booster none.
        EXPECT_EQ(now().shootnum, level.ballQty - (test.type == BallType::normal));
        EXPECT_TRUE(now().canshoot);
        EXPECT_EQ(engine::files().read_count(), files_read);
    }
}

TEST_F(Shot, FliesFortyAStepAndPopsATenthOfASecondAfterItLands)
{
    // The five 1s and the shot make a group of six, which pays 100 + 100 + 100 + 200 + 300 + 400 =
    // 1200.
    play({"2 1 1 1 1 1 3 3 3"}, {1});
    game->tap({320, 500});
    // Two steps of forty from a start at 165 give 245.
    game->step(2);
    EXPECT_EQ(scene().on_screen(scene().gun().shot()->get_position()), Point(320, 245));

    step_until([&] { return !scene().gun().shot(); });
    // At sixty steps a second, 6 steps are the tenth of a second between landing and popping. The
    // whole score is booked by then, while the labels need 18 more steps to appear.
    EXPECT_EQ(step_until([&] { return now().canshoot; }), 6);
    EXPECT_EQ(now().score, 1200);
    EXPECT_EQ(step_until([] { return score_labels().size() == 6; }), 18);
    EXPECT_EQ(score_labels(), (Drawing{"100", "100", "100", "200", "300", "400"}));
    // The counter must reach zero and the label nodes must be gone as well, or they would pile up
    // on the layer.
    EXPECT_EQ(step_until([&] { return scene().scorefntNum() == 0; }), 60);
    EXPECT_TRUE(LayerManager::get_layer_effect()->children().empty());
}

TEST_F(Shot, BanksOffEitherWall)
{
    // The two shots differ in colour, so the drawing shows which of them landed on which side.
    play({"2 2 2 2 2 2 2 2 2"}, {1, 3});
    game->tap({0, 420});
    wait_for_launcher();
    game->tap({640, 420});
    wait_for_launcher();
    EXPECT_EQ(drawn(), (Drawing{"2 2 2 2 2 2 2 2 2", " . 1 . . . . 3 . ."}));
}

TEST_F(Shot, AStreakPaysFromItsSecondMatchAndAMissCostsOneMore)
{
    // Blockers match no colour, so a shot at row 3, column 1 is a sure miss, and it comes to rest
    // too far from the pair to join a later group.
    play({"# # # # # # # # #", " # # # # # # # # #"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    std::vector<int> gains;
    for (const bool match : {true, true, true, false, true, true, true}) {
        const int before = now().score;
        if (match)
            add_pair();
        shoot_at(match ? 4 : 3, match ? 5 : 1);
        gains.push_back(now().score - before);
    }
    // Three bubbles pay 300, and the combos 1, 2 and 3 add 0, 200 and 300. The miss sets the combo
    // to -1, so the next match only brings it to 0 and the one after to 1. Both pay the bare 300,
    // and the bonus returns with the third.
    EXPECT_EQ(gains, (std::vector{300, 500, 600, 0, 300, 300, 500}));
}

TEST_F(Shot, AStreaksEffectsPileUpUntilAMiss)
{
    // The list holds a single shot, so the later ones depend on this colour set. With only colour
    // 1 in it, each of them matches the pair.
    level.ballNum = faces({1});
    play({"# # # # # # # # #", " # # # # # # # # #"}, {1});
    const Node& background = *LayerManager::get_layer_model()->children().front();
    std::vector<int> effects;
    while (now().combo < 11) {
        add_pair();
        shoot_at(4, 5);
        effects.push_back(static_cast<int>(background.children().size()));
    }
    // One entry for each combo from 1 to 11: effects are added at 3, 5 and 10, and the earlier
    // ones stay.
    EXPECT_EQ(effects, (std::vector{0, 0, 2, 2, 4, 4, 4, 4, 4, 5, 5}));

    fire_at(3, 1);
    // Stops on the very step that ends the streak, so the effects must vanish with it and not fade
    // out later.
    step_until([&] { return now().combo == -1; });
    EXPECT_TRUE(background.children().empty());
    EXPECT_EQ(scene().gun().girl().movement(), "face");
}

TEST_F(Shot, ASecondBlastStartsTheShakeAfresh)
{
    play({"# # # # # # # # #"}, {1});
    const Node& stage = *LayerManager::get_layer_model();
    // Calls the hit directly, without a flight, so that two blasts can be placed an exact number
    // of steps apart.
    const auto blast = [&] {
        hitchball& bomb = scene().fallayer().add_bubble(grid::cell_centre(6, 5, 1136), BallFace::colour_1);
        bomb.set_type(BallType::bomb);
        scene().bomb_hit(bomb);
    };
    const auto swings = [&](int steps) {
        std::vector<float> places;
        while (steps-- > 0) {
            game->step(1);
            places.push_back(stage.position().x);
        }
        return places;
    };
    blast();
    // The stage moves 3 a step between 6 and -6, so a full swing takes eight steps.
    EXPECT_EQ(swings(6), (std::vector<float>{3, 6, 3, 0, -3, -6}));
    blast();
    // The second blast goes on from -6 without a jump to the centre. The first shake would have
    // taken the same four steps, so only the later end tells them apart.
    EXPECT_EQ(swings(4), (std::vector<float>{-3, 0, 3, 6}));
    // Seven full swings of eight steps bring the stage back to 6. From there it returns to 0 and
    // must rest exactly there.
    game->step(56);
    EXPECT_EQ(swings(3), (std::vector<float>{3, 0, 0}));
}

TEST_F(Shot, InATopSlotItMatchesBubblesThatHangBelow)
{
    play({". . 2 . . . . . .", " . . 1 1 . . . . ."}, {1});
    // Beyond the pair already, as a shot that has slipped past it would be.
    moveball shot;
    shot.setface(BallFace::colour_1);
    shot.set_parent(scene().fallayer().get_layer());
    shot.set_bound(true);
    shot.set_position(grid::cell_centre(1, 5, 1136));
    shot.go_move_alg(90);
    // Long enough for the tenth of a second between landing and popping. All three 1s go, and the
    // 2 in the top row stays.
    game->wait(0.2);
    EXPECT_EQ(drawn(), Drawing{". . 2 . . . . . ."});
}

TEST_F(Shot, EndsItsTurnWhereNothingCanSettle)
{
    // Into the heart of a full grid, and past a full top row.
    for (const Point start : {grid::cell_centre(1, 5, 1136) + Point{0, -5}, Point{300, 1300}}) {
        play({"2 2 2 2 2 2 2 2 2", " 3 3 3 3 3 3 3 3 3"}, {1});
        const Drawing before = drawn();
        fire_at(3, 5);
        // The gun hands out its shot as const, and the cast lets the test move it in mid-flight to
        // a place that aiming would not reach.
        const_cast<moveball*>(scene().gun().shot())->set_position(start);
        game->step(1);
        // The launcher must be free again after one step and the shot must leave no bubble behind,
        // or the battle would hang.
        EXPECT_TRUE(now().canshoot);
        EXPECT_EQ(drawn(), before);
    }
}

TEST_F(Shot, GoldAndItemsAreGrantedWhenTheirIconsArrive)
{
    level.id = 13;
    play({"2 2 2 2 2 3 3 3 3", " . . . $ ? . . . ."}, {1});
    const int gold = UtilData::get_gold();
    const int bombs = UtilData::get_tool_nums(BallType::bomb);
    game->tap({320, 500});
    // The field starts with 11 bubbles, so a smaller count marks the step of the pop. The coin is
    // credited 48 steps, or 0.8 seconds, after that.
    step_until([&] { return now().bubbles.size() < 11; });
    EXPECT_EQ(step_until([&] { return UtilData::get_gold() == gold + 1; }), 48);

    game->wait(1);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), bombs + 1);
    // The collected bomb goes straight to the front of the launcher. The stock falls back by one
    // only when it is fired.
    EXPECT_EQ(scene().gun().current()->get_type(), BallType::bomb);
    shoot_at(3, 5);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::bomb), bombs);
}

TEST_F(Shot, IceStopsTheGridForSevenSecondsAndAWaveLiftsIt)
{
    level.gamemode = GameMode::sinking;
    play({"2 2 . . . . . . ."}, {1});
    load(BallType::ice);
    fire_at(1, 6);
    step_until([&] { return now().canshoot; });
    const double frozen_at = now().current_y;
    game->wait(6.9);
    // The ice still pushes the grid back while its speed of 1.2 slackens by 0.1 a step: 1.2 + 1.1
    // + ... + 0.1 = 7.8. After that the height must hold until the seven seconds are over.
    EXPECT_NEAR(now().current_y, frozen_at + 7.8, 1e-9);
    game->wait(0.2);
    EXPECT_LT(now().current_y, frozen_at + 7.8 - 1);

    // Freezes the grid again so that sinking does not blur the distances that the waves are
    // measured by.
    scene().set_freeze();
    const double before_wave = now().current_y;
    load(BallType::wave);
    shoot_at(1, 6);
    game->wait(1);
    // A speed of 5 that slackens by 0.1 a step adds up to 127.5, and the 9 of the next wave to
    // 409.5.
    EXPECT_NEAR(now().current_y, before_wave + 127.5, 1e-9);
    scene().showWave();
    game->wait(2);
    EXPECT_NEAR(now().current_y, before_wave + 127.5 + 409.5, 1e-9);
    EXPECT_EQ(drawn(), Drawing{"2 2 . . . . . . ."});
}

TEST_F(Shot, TheLauncherSwapsAndPutsBoostersInFrontWithoutLosingItsList)
{
    play({"# # # # # # # # #"}, {1, 2, 3});
    const auto loaded = [&] { return std::vector{now().current, now().next}; };
    scene().go_change();
    // Comes while the first swap is still running and is ignored, so the order stays 2, 1 and does
    // not return to 1, 2.
    scene().go_change();
    EXPECT_EQ(loaded(), faces({2, 1}));
    EXPECT_EQ(step_until([&] { return now().ready; }), 18);
    scene().go_change();

    // The first request waits for the swap, and the second is dropped.
    scene().insert_item(BallType::iron);
    scene().insert_item(BallType::bomb);
    game->wait(1);
    // A swap with a booster in front does nothing: the iron stays loaded, and 1 and 2 wait behind
    // it in their order.
    scene().go_change();
    EXPECT_EQ(scene().gun().current()->get_type(), BallType::iron);
    for (const auto& expected : {faces({1, 2}), faces({2, 3}), faces({3, 7})}) {
        shoot_at(2, 2);
        EXPECT_EQ(loaded(), expected);
    }
}

TEST_F(Shot, OnlyAFingerLiftedOverTheFieldFires)
{
    play({"# # # # # # # # #"}, {1});
    game->touch(TouchPhase::began, {30, 300});
    EXPECT_EQ(scene().gun().girl().frame(), 1);
    game->touch(TouchPhase::moved, {610, 300});
    EXPECT_EQ(scene().gun().girl().frame(), 5);
    // A height of 149 is just below the field, so lifting there drops the shot. The tap at 150 is
    // on the border and fires.
    game->touch(TouchPhase::ended, {320, 149});
    game->touch(TouchPhase::began, {320, 500});
    game->touch(TouchPhase::cancelled, {320, 500});
    EXPECT_FALSE(scene().gun().shot());
    game->tap({320, 150});
    EXPECT_TRUE(scene().gun().shot());
}

} // namespace
