/*
 * Holds the records of the story levels and the endless chunks to the rules and figures that they
 * have to keep. A fixture loads the catalogue, small helpers measure a grid or check one record,
 * and the tests walk the records in the order of their ids. The helpers do not name the record
 * they check, so the callers put its id in a SCOPED_TRACE first. Many figures are written down
 * here a second time, so a deliberate change to a record needs the same change in these tables.
 */
#include "levels/catalogue.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <type_traits>

using namespace bw;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::Truly;

namespace {

constexpr int last_level = 100;

// Both ends count as inside, so between(10, 10) asks for exactly 10.
auto between(double low, double high)
{
    return AllOf(Ge(low), Le(high));
}

int count(const GridRows& grid, BallFace face)
{
    int found = 0;
    for (const GridRow& row : grid)
        found += static_cast<int>(std::ranges::count(row, face));
    return found;
}

// Also used as a predicate: an empty row gives 0, which Truly takes as false.
int bubbles_in(const GridRow& row)
{
    return grid_columns - static_cast<int>(std::ranges::count(row, BallFace::empty));
}

// Empties a bubble and all that hangs together with it. The cell is emptied before the calls for
// its neighbours, so no bubble is visited twice and the recursion ends. The bounds have to be
// tested ahead of the exchange, which already reads the grid.
void erase_joined(GridRows& grid, int row, int column)
{
    if (row < 0 || row >= std::ssize(grid) || column < 0 || column >= grid_columns ||
        std::exchange(grid[row][column], BallFace::empty) == BallFace::empty)
        return;
    // Odd rows are shifted half a cell to the right. A bubble in column 4 touches columns 3 and 4
    // of the rows above and below if its own row is even, and columns 4 and 5 if it is odd.
    const int left = column - 1 + row % 2;
    for (const int side : {-1, 1}) {
        erase_joined(grid, row, column + side);
        erase_joined(grid, row + side, left);
        erase_joined(grid, row + side, left + 1);
    }
}

// Works on a copy: all that is joined to the top row is erased, and what is left over hangs in the
// air.
int floating_bubbles(GridRows grid)
{
    for (int column = 0; column < grid_columns; ++column)
        erase_joined(grid, 0, column);
    return grid_columns * static_cast<int>(grid.size()) - count(grid, BallFace::empty);
}

// Of the lowest row's centres, above the bottom of the layer.
template <class Record>
double starting_height(const Record& record)
{
    // Level 1 has 2 screens and 9 rows: 2272 - 33.5 - 57 * 8 = 1782.5. The grid needs at least one
    // row, because size() - 1 is unsigned and would wrap around.
    return 1136.0 * record.screenNum - 33.5 - 57.0 * static_cast<double>(record.ballControl.size() - 1);
}

// The grid with its colours renamed in the order of their appearance, so that a mere recolouring is no new grid.
GridRows design_of(GridRows grid)
{
    std::map<BallFace, BallFace> renamed;
    for (GridRow& row : grid) {
        for (BallFace& cell : row) {
            // The colours 5, 5, 3 become the first, first and second of all_colours, and so do 7,
            // 7, 2. Cells that are no colour stay as they are. The replacement is worked out even
            // for a colour already in the map, so the remainder keeps the index in range when all
            // colours have been seen.
            if (is_colour(cell))
                cell = renamed.try_emplace(cell, all_colours[renamed.size() % all_colours.size()]).first->second;
        }
    }
    return grid;
}

std::vector<int> codes(const std::vector<BallFace>& faces)
{
    std::vector<int> result(faces.size());
    std::ranges::transform(faces, result.begin(), code_of);
    return result;
}

template <class Record>
void expect_common_rules(const Record& record, int least_on_top)
{
    // Only whole and half screens pass. Halves are exact in floating point, so the remainder can
    // be compared with 0.
    EXPECT_EQ(std::fmod(record.screenNum, 0.5), 0);
    EXPECT_GE(bubbles_in(record.ballControl.front()), least_on_top);
    EXPECT_THAT(record.ballControl, Each(Truly(bubbles_in))) << "a row is empty";
    EXPECT_EQ(count(record.ballControl, BallFace::random), 0);
    EXPECT_THAT(record.shootlist.size(), between(1, 10));
    // Either the whole list is a single random entry, or it consists of colours; a random entry
    // among colours fails.
    if (record.shootlist != std::vector{BallFace::random}) {
        EXPECT_THAT(record.shootlist, Each(Truly(is_colour)));
    }
}

// Shots, Time, Descent or Boss.
char kind_of(const BattleConfig& level)
{
    // The boss comes first, because its levels have a mode too. A boss level that does not sink
    // gives '!', which no expected pattern contains, so the comparison of kinds fails.
    if (level.winType == WinType::boss)
        return level.gamemode == GameMode::sinking ? 'B' : '!';
    return level.gamemode == GameMode::shots ? 'S' : level.gamemode == GameMode::time ? 'T' : 'D';
}

void expect_goal(const BattleConfig& level)
{
    struct Boss {
        int index, life;
        float screens;
        std::size_t rows;
    };
    // By level id: the boss's index and lives, then the screens and rows of the level. Level 12
    // has boss 1 with 2 lives on 2 screens and 23 rows. A boss level that is not listed makes at()
    // throw, which fails the test.
    const std::map<int, Boss> bosses = {
        {12, {1, 2, 2, 23}}, {18, {2, 2, 2.5, 25}}, {24, {1, 2, 2.5, 35}}, {30, {2, 3, 3, 34}}, {36, {1, 3, 3.5, 37}},
        {42, {1, 3, 4, 37}}, {48, {1, 3, 4, 37}},   {54, {1, 4, 3, 34}},   {60, {1, 4, 4, 37}}, {66, {1, 4, 3, 34}},
        {72, {1, 5, 4, 37}}, {78, {1, 5, 3, 34}},   {84, {1, 5, 3.5, 34}}, {90, {1, 5, 4, 37}}, {96, {1, 5, 3, 34}}};
    const GridRows& grid = level.ballControl;
    if (level.winType == WinType::boss) {
        const Boss& boss = bosses.at(level.id);
        EXPECT_EQ(std::tuple(level.boss.index, level.boss.life, level.screenNum, grid.size()),
                  std::tuple(boss.index, boss.life, boss.screens, boss.rows));
        EXPECT_EQ(level.keyNum, level.id == 12 ? 0 : 1) << "carried, though nothing reads it";
        // Columns count from 0 here, so the boss sits in the fifth column up to level 18 and in
        // the seventh after that.
        EXPECT_EQ(grid[0][level.id <= 18 ? 4 : 6], BallFace::boss);
        EXPECT_EQ(count(grid, BallFace::boss), 1);
        EXPECT_EQ(count(grid, BallFace::pudding), 0);
        return;
    }
    // These levels have two or three puddings, spread over more than one row. The remaining levels
    // without a boss have a single one, in the top row.
    const bool spread_out = level.id <= 21 || level.id == 23 || level.id == 27;
    EXPECT_EQ(level.keyNum, level.id == 5 ? 2 : spread_out ? 3 : 1);
    EXPECT_EQ(count(grid, BallFace::pudding), level.keyNum);
    EXPECT_TRUE(spread_out || count({grid[0]}, BallFace::pudding) == 1) << "the pudding belongs in the top row";
    const auto holds_a_pudding = [](const GridRow& row) { return std::ranges::count(row, BallFace::pudding) > 0; };
    // Counts the rows that hold a pudding, not the puddings, so three in one row would fail.
    EXPECT_TRUE(!spread_out || std::ranges::count_if(grid, holds_a_pudding) > 1) << "the puddings belong all over";
    EXPECT_EQ(count(grid, BallFace::boss), 0);
}

void expect_limit(const BattleConfig& level)
{
    // The number means shots or seconds, depending on the level's mode: 24 shots for level 1, but
    // 15 seconds for level 7. Levels that are not listed have the usual 80 shots or 120 seconds.
    const std::map<int, int> early_limits = {{1, 24},  {2, 8},   {3, 40},  {4, 20},  {5, 35},
                                             {6, 32},  {7, 15},  {8, 15},  {10, 30}, {14, 26},
                                             {17, 40}, {19, 30}, {20, 40}, {23, 70}, {28, 80}};
    if (level.gamemode == GameMode::sinking)
        return;
    const bool timed = level.gamemode == GameMode::time;
    const int usual = timed ? 120 : 80;
    EXPECT_EQ(timed ? level.time : level.ballQty, early_limits.contains(level.id) ? early_limits.at(level.id) : usual);
}

void expect_stars(const BattleConfig& level)
{
    const auto [one, two, three] = level.scoreLevel;
    EXPECT_TRUE(one < two && two < three);
    EXPECT_THAT(two, between(10'000, 150'000));
    // From level 70 on, the first star has to be earned with at least 20,000 points. Before that a
    // single point is enough, or none at all in the levels listed below.
    if (level.id >= 70)
        EXPECT_THAT(one, between(20'000, 120'000));
    else
        EXPECT_EQ(one, std::set({3, 9, 12, 15, 16, 21, 22, 27}).contains(level.id) ? 0 : 1);
}

bool outside_the_pool(const BattleConfig& level, BallFace face)
{
    return is_colour(face) && std::ranges::find(level.ballNum, face) == level.ballNum.end();
}

// The levels whose grid or shootlist holds a colour that no random draw gives.
template <class Faces>
std::vector<int> levels_with_colours_outside_the_pool(Faces BattleConfig::*faces)
{
    std::vector<int> found;
    for (const auto& [id, level] : data_battleConfigs()) {
        bool outside = false;
        // A grid is a list of rows and needs one loop more than a shootlist. The branch is chosen
        // at compile time, since neither body would compile for the other type.
        if constexpr (std::is_same_v<Faces, GridRows>) {
            for (const GridRow& row : level.*faces)
                outside |= std::ranges::any_of(row, [&](BallFace face) { return outside_the_pool(level, face); });
        } else {
            outside = std::ranges::any_of(level.*faces, [&](BallFace face) { return outside_the_pool(level, face); });
        }
        if (outside)
            found.push_back(id);
    }
    return found;
}

class Catalogue : public RunTest {
protected:
    Catalogue() { load_catalogue(); }
};

} // namespace

TEST_F(Catalogue, EveryLevelKeepsTheRules)
{
    // One letter for each level. They are compared as one string at the end, so a failure shows
    // the whole sequence.
    std::string kinds;
    std::set<GridRows> designs;
    for (int id = 1; id <= last_level; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        // Stops the test before a missing level is dereferenced.
        ASSERT_TRUE(find_level(id));
        const BattleConfig& level = *find_level(id);
        kinds += kind_of(level);
        expect_common_rules(level, 2);
        expect_goal(level);
        expect_limit(level);
        expect_stars(level);
        EXPECT_EQ(floating_bubbles(level.ballControl), 0);
        // Level 8 is the one that may hang lower than the rest.
        EXPECT_GE(starting_height(level), id == 8 ? 699.5 : 868.5);
        // A set drops doubles, so equal sizes mean that no colour is twice in the pool.
        EXPECT_EQ(std::set(level.ballNum.begin(), level.ballNum.end()).size(), level.ballNum.size());
        EXPECT_TRUE(designs.insert(design_of(level.ballControl)).second) << "an earlier level has this grid";
    }
    // All ids from 1 to 100 were found above, so this size leaves no room for an id outside them.
    EXPECT_EQ(data_battleConfigs().size(), last_level);
    EXPECT_EQ(levels_with_colours_outside_the_pool(&BattleConfig::ballControl),
              std::vector({3, 4, 18, 51, 52, 55, 56, 57, 59}));
    EXPECT_EQ(levels_with_colours_outside_the_pool(&BattleConfig::shootlist),
              std::vector({3, 35, 38, 49, 51, 52, 55, 56, 57, 59, 64}));

    // The first 30 levels have an order of their own. After them six letters repeat: twelve rounds
    // make 102 letters, which are cut to 100. The boss thus comes at every sixth level from 12 on.
    std::string pattern = "SSSSSSTTDSDBDSDDTBSSDDTBSSDTDB";
    while (pattern.size() < last_level)
        pattern += "SSDDTB";
    EXPECT_EQ(kinds, pattern.substr(0, last_level));
}

TEST_F(Catalogue, LevelsGrowByChapter)
{
    struct Range {
        double low, high;
    };
    const struct {
        // One digit for each level, in ascending order: the first chapter has one level with 2
        // colours, four with 3, four with 4 and three with 5.
        std::string pool_sizes;
        Range rows, screens, three_stars;
    } chapters[] = {{"233334444555", {9, 28}, {1.5, 2.5}, {15'000, 50'000}},
                    {"344455555555", {18, 35}, {2, 3}, {25'000, 130'000}},
                    {"555555556667", {26, 37}, {2.5, 3.5}, {20'000, 50'000}},
                    {"555555566777", {18, 40}, {2, 4}, {50'000, 50'000}},
                    {"666666666777", {18, 40}, {2, 4}, {50'000, 50'000}},
                    {"666777777777", {18, 40}, {2, 4}, {50'000, 160'000}},
                    {"677777777777", {26, 35}, {3, 3.5}, {30'000, 160'000}},
                    {"667777777777", {18, 40}, {2, 4}, {80'000, 180'000}},
                    {"7777", {26, 35}, {3, 3}, {30'000, 120'000}}};
    int id = 0;
    for (const auto& [pool_sizes, rows, screens, three_stars] : chapters) {
        std::string sizes;
        // The length of `pool_sizes` is the length of the chapter, twelve levels or four in the
        // last. `id` runs on from one chapter to the next, up to 100.
        while (sizes.size() < pool_sizes.size()) {
            const BattleConfig& level = data_battleConfigs().at(++id);
            SCOPED_TRACE("level " + std::to_string(id));
            sizes += std::to_string(level.ballNum.size());
            EXPECT_THAT(level.ballControl.size(), between(rows.low, rows.high));
            EXPECT_THAT(level.screenNum, between(screens.low, screens.high));
            EXPECT_THAT(level.scoreLevel.back(), between(three_stars.low, three_stars.high));
        }
        // Sorted, because the chapter fixes how often a pool size occurs but not in which level.
        std::ranges::sort(sizes);
        EXPECT_EQ(sizes, pool_sizes) << "in the chapter that ends with level " << id;
    }
}

TEST_F(Catalogue, SpecialBubblesEnterInOrder)
{
    using enum BallFace;
    // The id is that of the first level whose grid holds the face. One that turns up earlier or
    // later than this fails.
    const std::map<BallFace, int> entries = {{pudding, 1}, {blocker, 3}, {item, 10},  {boss, 12},
                                             {gold, 14},   {dye_4, 16},  {dye_7, 16}, {dye_1, 18},
                                             {dye_3, 18},  {dye_2, 21},  {dye_5, 22}, {dye_6, 29}};
    for (const auto& entry : entries) {
        // The first hit is the earliest level because the records are walked in ascending order of
        // their ids.
        const auto first = std::ranges::find_if(
            data_battleConfigs(), [&](const auto& level) { return count(level.second.ballControl, entry.first) > 0; });
        ASSERT_NE(first, data_battleConfigs().end());
        EXPECT_EQ(first->first, entry.second) << "code " << code_of(entry.first);
    }
    for (const int gives_bombs : {10, 12, 13, 14, 15, 19})
        EXPECT_GT(count(data_battleConfigs().at(gives_bombs).ballControl, item), 0) << "level " << gives_bombs;
}

TEST_F(Catalogue, TheLandmarkLevelsKeepTheirFigures)
{
    // Here the order of the pool counts too: level 100 has 6 before 5, and a sorted pool would
    // fail.
    const struct {
        int id;
        float screens;
        std::size_t rows;
        std::vector<int> pool, shootlist;
        StarScores stars;
    } landmarks[] = {{1, 2, 9, {3, 4, 5}, {3, 5, 3, 5, 4, 4, 3, 5}, {1, 10'000, 15'000}},
                     {2, 2, 16, {3, 6, 7}, {6, 7, 3, 3, 6}, {1, 15'000, 30'000}},
                     {7, 2, 15, {2, 7}, {2, 7}, {1, 10'000, 20'000}},
                     {12, 2, 23, {1, 4, 5, 7}, {1, 7, 4, 7, 4}, {0, 20'000, 32'000}},
                     {100, 3, 32, {1, 2, 3, 4, 6, 5, 7}, {7, 5, 1, 7, 2}, {60'000, 80'000, 100'000}}};
    for (const auto& [id, screens, rows, pool, shootlist, stars] : landmarks) {
        const BattleConfig& level = data_battleConfigs().at(id);
        EXPECT_EQ(std::tuple(level.screenNum, level.ballControl.size(), codes(level.ballNum), codes(level.shootlist),
                             level.scoreLevel),
                  std::tuple(screens, rows, pool, shootlist, stars))
            << "level " << id;
    }
    // The general rule sets only a lower limit for level 8; this fixes the height itself. With 2
    // screens it comes from 28 rows: 2272 - 33.5 - 57 * 27.
    EXPECT_EQ(starting_height(data_battleConfigs().at(8)), 699.5);
}

TEST_F(Catalogue, EveryChunkKeepsTheRules)
{
    // These hold an island, which falls at the first drop test.
    const std::map<int, int> islands = {{25, 1}, {42, 1}, {45, 9}, {47, 3}, {49, 2}};
    // Chunks are compared among themselves only, so one may share its grid with a story level.
    std::set<GridRows> designs;
    for (const auto& [id, chunk] : data_unbattleConfigs()) {
        SCOPED_TRACE("chunk " + std::to_string(id));
        // Chunks need six bubbles in the top row, where story levels need two.
        expect_common_rules(chunk, 6);
        // The division drops the remainder: ids 7 to 11 give step 2, and 12 to 16 give 3. Id 1
        // would give 0 and is raised to 1, so step 1 holds ids 1 to 6, of which 5 does not exist.
        EXPECT_EQ(chunk.level, std::max(1, (id + 3) / 5));
        EXPECT_EQ(chunk.ballControl.size() % 2, 0);
        // Exactly ten rows before step 5, and ten to 36 from there on.
        EXPECT_THAT(chunk.ballControl.size(), between(10, chunk.level < 5 ? 10 : 36));
        // The lowest row has to start more than 1136 above the bottom. Chunk 6, with 1.5 screens
        // and 10 rows, just does: 1704 - 33.5 - 57 * 9 = 1157.5.
        EXPECT_GT(starting_height(chunk), 1136);
        EXPECT_EQ(floating_bubbles(chunk.ballControl), islands.contains(id) ? islands.at(id) : 0);
        EXPECT_TRUE(designs.insert(design_of(chunk.ballControl)).second) << "an earlier chunk has this grid";
    }
    for (int step = 1; step <= last_endless_step; ++step)
        EXPECT_EQ(chunks_of_step(step).size(), 5) << "step " << step;
}

TEST_F(Catalogue, EachEndlessStepHoldsItsChunks)
{
    using enum BallFace;
    // Cells of each kind over the five chunks of a step.
    const std::array<BallFace, 5> kinds = {pudding, item, gold, blocker, boss};
    const struct {
        std::vector<int> ids;
        std::vector<std::size_t> rows;
        std::vector<float> screens;
        // In the order of `kinds`: the five chunks of step 3 hold 9 puddings, 3 items, 7 gold
        // bubbles, 4 blockers and 1 boss between them. `dyes` counts all dyes together.
        std::array<int, 5> cells;
        int dyes;
    } steps[] = {
        {{1, 2, 3, 4, 6}, {10, 10, 10, 10, 10}, {2, 2, 2, 2, 1.5}, {15, 0, 0, 0, 0}, 0},
        {{7, 8, 9, 10, 11}, {10, 10, 10, 10, 10}, {2, 2.5, 2.5, 2, 3}, {13, 0, 2, 2, 0}, 0},
        {{12, 13, 14, 15, 16}, {10, 10, 10, 10, 10}, {2, 2.5, 2.5, 2.5, 2.5}, {9, 3, 7, 4, 1}, 1},
        {{17, 18, 19, 20, 21}, {10, 10, 10, 10, 10}, {3, 2.5, 2.5, 2.5, 2.5}, {9, 2, 11, 27, 0}, 0},
        {{22, 23, 24, 25, 26}, {10, 12, 10, 20, 26}, {3, 2.5, 3, 3, 3}, {6, 1, 9, 31, 1}, 18},
        {{27, 28, 29, 30, 31}, {24, 30, 34, 34, 30}, {2.5, 2.5, 3, 3, 3}, {4, 5, 17, 94, 1}, 50},
        {{32, 33, 34, 35, 36}, {26, 32, 32, 34, 36}, {2.5, 3, 3, 3, 3.5}, {4, 3, 16, 83, 1}, 37},
        {{37, 38, 39, 40, 41}, {20, 30, 18, 24, 26}, {2.5, 4, 2, 3, 3}, {5, 3, 11, 56, 0}, 9},
        {{42, 43, 44, 45, 46}, {32, 34, 26, 28, 30}, {4, 3.5, 3, 3, 3}, {4, 6, 16, 40, 1}, 27},
        {{47, 48, 49, 50, 51}, {30, 36, 36, 18, 26}, {3.5, 4, 4, 2, 3}, {4, 6, 15, 98, 1}, 32},
    };
    const std::set random_shootlists = {15, 16, 32, 36, 37, 39, 42, 43, 48, 50};
    // Columns count from 1 in this table, unlike in the grid, hence the - 1 where it is read.
    const std::map<int, int> boss_columns = {{12, 5}, {24, 7}, {30, 7}, {36, 7}, {42, 7}, {48, 7}};

    int step = 0;
    for (const auto& [ids, rows, screens, cells, dyes] : steps) {
        SCOPED_TRACE("step " + std::to_string(++step));
        std::vector<int> found_ids;
        std::vector<std::size_t> found_rows;
        std::vector<float> found_screens;
        // The braces set the five counts to 0; without them the sums would begin with undefined
        // values.
        std::array<int, 5> found_cells{};
        int found_dyes = 0;
        // The lists are compared in order, so the chunks of a step have to come in the order of
        // their ids.
        for (const UnbattleConfig* chunk : chunks_of_step(step)) {
            found_ids.push_back(chunk->id);
            found_rows.push_back(chunk->ballControl.size());
            found_screens.push_back(chunk->screenNum);
            for (std::size_t kind = 0; kind < kinds.size(); ++kind)
                found_cells[kind] += count(chunk->ballControl, kinds[kind]);
            for (const GridRow& row : chunk->ballControl)
                found_dyes += static_cast<int>(std::ranges::count_if(row, is_dye));
            // Comparing the two truths checks both directions: a listed chunk must have the random
            // shootlist, and one that is not listed must not.
            EXPECT_EQ(chunk->shootlist == std::vector{random}, random_shootlists.contains(chunk->id))
                << "chunk " << chunk->id;
            if (boss_columns.contains(chunk->id)) {
                EXPECT_EQ(chunk->ballControl[0][boss_columns.at(chunk->id) - 1], boss) << "chunk " << chunk->id;
            }
        }
        EXPECT_EQ(std::tuple(found_ids, found_rows, found_screens, found_cells, found_dyes),
                  std::tuple(ids, rows, screens, cells, dyes));
    }
    // Ten steps of five chunks make 50, so no chunk is left outside the steps.
    EXPECT_EQ(data_unbattleConfigs().size(), 50);
}
