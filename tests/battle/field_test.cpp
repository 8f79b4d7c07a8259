/*
 * Drives a real level from a drawn grid: the drawing becomes level data, the level is entered, and
 * the game is stepped until a condition on its state holds. Shots are taps on the screen, so
 * aiming, flight and landing run as in play. The result windows are replaced by ones that write
 * their value into `opened`, where a test can count them. The state can be turned back into a
 * drawing and compared with the expected one. Changes to `options` need another start_game(), and
 * changes to `level` must come before it is entered.
 */
#include "battle/field_test.h"

#include "engine/storage/json.h"
#include "levels/record_reader.h"
#include "ui/window/game_ui_manager.h"

#include <fmt/format.h>

#include <cmath>

using namespace bw;

namespace {

class NotingWindow final : public Dlgbase {
public:
    // Keeps a pointer into the fixture's map. Adding other keys to a std::map does not move its
    // entries, so the pointer holds as long as the fixture lives.
    explicit NotingWindow(std::vector<int>& notes) : notes_(&notes) { view = std::make_shared<Node>(); }

    void setshow(int value) override { notes_->push_back(value); }

private:
    std::vector<int>* notes_;
};

} // namespace

FieldTest::FieldTest()
    : level{
          .id = plain_level, .keyNum = 9, .ballQty = 30, .screenNum = 1, .ballNum = faces({7}), .scoreLevel = {1, 2, 3}}
{
    // Has to be set before start_game(), which starts the game with these options.
    options.start.show_splash = false;
    start_game();
}

void FieldTest::start_game()
{
    // The windows are replaced after the start, in the registry of the game that now runs. A
    // second call starts afresh but keeps what `opened` has noted.
    start();
    for (const char* key : {"result", "leave", "unlimit"})
        GameUIManager::window_registry()[key] = [this, key] { return std::make_unique<NotingWindow>(opened[key]); };
}

GridRows FieldTest::cells(const Drawing& drawing)
{
    // Builds a JSON array of strings, so {"1 1", " 2"} becomes ["1 1"," 2"], and reads it with the
    // reader for level files. Nothing is escaped, so a row must not hold quotes or backslashes.
    return read_grid(engine::Json::parse(fmt::format("[\"{}\"]", fmt::join(drawing, "\",\""))));
}

std::vector<BallFace> FieldTest::faces(const std::vector<int>& codes)
{
    std::vector<BallFace> list;
    for (const int code : codes)
        list.push_back(static_cast<BallFace>(code));
    return list;
}

void FieldTest::begin(const Drawing& drawing, const std::vector<int>& shots)
{
    level.ballControl = cells(drawing);
    level.shootlist = faces(shots);
    game->level(level);
    game->enter(level.id);
    step_until([this] { return now().ready; });
}

void FieldTest::play(const Drawing& drawing, const std::vector<int>& shots)
{
    begin(drawing, shots);
    // The launcher can be free while the grid still races down, so the speed has to have fallen
    // below the starting one as well.
    step_until([this] { return now().canshoot && scene().fallayer().speed() < sink_speed::at_start; });
}

int FieldTest::step_until(const std::function<bool()>& condition)
{
    // The condition is tested before the first step, so one that already holds gives 0. The limit
    // is 3600 steps, a minute at 60 a second, and the exception then ends the test.
    int steps = 0;
    for (; !condition(); ++steps) {
        if (steps == 60 * 60)
            throw std::runtime_error("waited a minute in vain");
        game->step(1);
    }
    return steps;
}

void FieldTest::wait_for_launcher()
{
    // A level that is won or lost may not free the launcher again, so its end also stops the wait.
    step_until([this] { return (now().canshoot && now().ready) || now().isWin != WinState::playing; });
}

void FieldTest::fire_at(int row, int column)
{
    // The cell is only the target. A bubble in the path can stop the shot earlier.
    game->tap(scene().on_screen(grid::cell_centre(row, column, BattleManager::topheight())));
}

void FieldTest::shoot_at(int row, int column)
{
    fire_at(row, column);
    // Checked right after the tap, because the wait below would also return at once if nothing had
    // been fired.
    EXPECT_TRUE(scene().gun().shot()) << "the launcher did not fire";
    wait_for_launcher();
}

void FieldTest::load(BallType booster)
{
    scene().insert_item(booster);
    wait_for_launcher();
}

Drawing FieldTest::drawn()
{
    // Indexed by the code of the face, so it must cover each code that can be on the field: 0 is
    // the dot, 8 is P, 12 is B and 21 to 27 are a to g.
    constexpr std::string_view signs = ".1234567P?$#B        abcdefg";
    const Point first = grid::cell_centre(1, 1, BattleManager::topheight());
    Drawing drawing;
    for (const auto& [centre, face] : now().bubbles) {
        // Rounding to the nearest row absorbs small errors in the heights. Rows are added up to
        // the lowest bubble, so gaps show as dots and empty rows below it are left out.
        const auto row = static_cast<std::size_t>(std::lround((first.y - centre.y) / grid::row_spacing));
        while (drawing.size() <= row)
            drawing.emplace_back(drawing.size() % 2 == 0 ? ". . . . . . . . ." : " . . . . . . . . .");
        // One character stands for one radius. Neighbours are two radii apart, hence the blank
        // between them, and the shifted rows start one character later. The third bubble of the
        // first row is four radii along, at index 4.
        drawing[row].at(std::lround((centre.x - first.x) / grid::radius)) = signs[code_of(face)];
    }
    return drawing;
}
