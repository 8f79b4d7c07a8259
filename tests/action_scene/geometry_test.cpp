/*
 * Checks the tile, angle, sector and parabola helpers against fixed numbers, and two path finders
 * against random grids. A grid built from a seed goes to a finder in the layout it reads, and the
 * grid's own exhaustive search then says whether a way exists and how long the shortest is. The
 * returned path is walked step by step, so an illegal step fails a test just as a wrong length
 * does.
 */
#include "action_scene/geometry/astar.h"
#include "action_scene/geometry/gameutils.h"
#include "action_scene/geometry/jump_point_finder.h"
#include "action_scene/world_test.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"

#include <deque>
#include <numbers>

namespace bw {
namespace {

using namespace gameutils;
using std::numbers::pi;

TEST(Geometry, TilesTurnsAndSectors)
{
    // Tiles are floored, not truncated: x = -0.1 belongs to tile -1, and 50 already starts tile 1.
    EXPECT_EQ((std::array{x_pos_2_tile(49.9), x_pos_2_tile(50), x_pos_2_tile(-0.1), y_pos_2_tile(30)}),
              (std::array{0, 1, -1, 1}));
    // Two equal points have no direction between them; the result then lies along positive x.
    EXPECT_THAT(get_point_by_dist({5, 5}, {5, 5}, 10), IsNear(15, 5));
    // Angles turn clockwise with y pointing up, so 90 degrees takes (10, 0) to (0, -10).
    EXPECT_THAT(get_angle_pos({0, 0}, {10, 0}, 90), IsNear(0, -10));
    // (3, 4) is exactly 5 from the centre, and the rim does not count as inside.
    EXPECT_FALSE(is_point_in_circle({3, 4}, {0, 0}, 5));
    // Facing a quarter turn clockwise is facing down.
    EXPECT_TRUE(is_point_infan({9, -10}, {0, 0}, 20, pi / 2, pi / 2));
    // The sector spans 45 degrees to either side of straight down. (9, -10) is about 42 degrees
    // off and inside, (11, -10) about 48 degrees off and outside.
    EXPECT_FALSE(is_point_infan({11, -10}, {0, 0}, 20, pi / 2, pi / 2));
    EXPECT_FALSE(is_point_infan({0, 10}, {0, 0}, 20, pi / 2, pi / 2));
    // This point is behind the facing direction, as (0, 10) is, yet counts because it is so close
    // to the centre.
    EXPECT_TRUE(is_point_infan({0, 4}, {0, 0}, 20, pi / 2, pi / 2));
}

TEST(Geometry, AParabolaJoinsAnyTwoPointsThatDifferInX)
{
    // In the second pair, the first point and the top are equally far from x = 0.
    const std::pair<Vec2, Vec2> pairs[] = {{{0, 0}, {100, 0}}, {{-10, 5}, {30, 40}}, {{50, 9}, {-50, -20}}};
    for (const auto& [from, to] : pairs) {
        const Parabola curve = calc_hit_fly_abc(from, to, 50);
        EXPECT_NEAR(get_hit_flyY(curve, from.x), from.y, 1e-9);
        EXPECT_NEAR(get_hit_flyY(curve, to.x), to.y, 1e-9);
        // The height of 50 is measured from the lower end: for (-10, 5) and (30, 40) the curve
        // passes y = 55 at x = 10.
        EXPECT_NEAR(get_hit_flyY(curve, (from.x + to.x) / 2), std::min(from.y, to.y) + 50, 1e-9);
    }
    // No function of x passes through two heights at one x, so this is reported as a fault.
    EXPECT_THROW(calc_hit_fly_abc({1, 0}, {1, 9}, 50), engine::Fault);
}

// A reproducible grid with a start, an end and a reference search. Cells are read as rows[y][x],
// and any value but 0 is blocked.
struct RandomGrid {
    static constexpr int width = 14;
    static constexpr int height = 11;

    explicit RandomGrid(int seed)
    {
        engine::Random random(seed);
        // The share of blocked cells grows with the seed from 0 to 44 percent and starts again, so
        // seeds 0 and 45 give open grids.
        for (auto& row : rows)
            std::ranges::generate(row, [&] { return random.between(0, 99) < seed % 45; });
        for (TileCoord* tile : {&start, &end})
            *tile = {random.between(0, width - 1), random.between(0, height - 1)};
        // Only the start is cleared. The end may stay blocked, which is one way to get a grid
        // without a path.
        rows[start.y][start.x] = 0;
    }

    // The bounds are tested first, so the lookup never runs with an index outside the grid.
    bool free(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && rows[y][x] == 0; }

    // Nothing for what is not a legal step.
    std::optional<double> cost(TileCoord from, TileCoord to) const
    {
        const double length = position_distance(from, to);
        // Between whole tiles, a length above 0 and below 2 leaves just 1 and the root of 2. A
        // diagonal also needs both cells beside it free, so corners cannot be cut; for a straight
        // step those two cells are the ends themselves.
        const bool legal = length > 0 && length < 2 && free(to.x, to.y) && free(from.x, to.y) && free(to.x, from.y);
        return legal ? std::optional(length) : std::nullopt;
    }

    double length_of(const TilePath& path) const
    {
        EXPECT_TRUE(path.front() == start && path.back() == end);
        double length = 0;
        // An illegal step has no cost, so value() throws and the test fails. The path must not be
        // empty, because its front and back are read above.
        for (std::size_t index = 1; index < path.size(); ++index)
            length += cost(path[index - 1], path[index]).value();
        return length;
    }

    // Improves every neighbour until nothing changes.
    std::optional<double> shortest() const
    {
        std::optional<double> best[height][width];
        best[start.y][start.x] = 0;
        for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
            const TileCoord from = queue.front();
            for (int index = 0; index < 9; ++index) {
                // Index 0 to 8 covers the three by three block: 5 gives (1, 0), and 4 gives (0,
                // 0), which cost() rejects.
                const TileCoord to = from + TileCoord{index % 3 - 1, index / 3 - 1};
                const auto step = cost(from, to);
                // An unreached cell counts as 1e9. The margin of 1e-9 keeps rounding differences
                // between equally long ways from queueing a cell again.
                if (step && *best[from.y][from.x] + *step < best[to.y][to.x].value_or(1e9) - 1e-9) {
                    best[to.y][to.x] = *best[from.y][from.x] + *step;
                    queue.push_back(to);
                }
            }
        }
        return best[end.y][end.x];
    }

    // Transposes the grid to lists[x][y], the layout handed to Astar, while JumpPointFinder takes
    // the rows as they are.
    CellLists columns() const
    {
        CellLists lists(width);
        for (const auto& row : rows) {
            for (int x = 0; x < width; ++x)
                lists[x].push_back(row[x]);
        }
        return lists;
    }

    CellLists rows{height, std::vector<int>(width)};
    TileCoord start;
    TileCoord end;
};

TEST(JumpPoints, FindAShortestWayWheneverThereIsOne)
{
    int found = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        const RandomGrid grid(seed);
        const auto path = JumpPointFinder(grid.rows, 0).find_path(grid.start, grid.end);
        ASSERT_EQ(path.has_value(), grid.shortest().has_value()) << seed;
        if (path) {
            ASSERT_NEAR(grid.length_of(*path), *grid.shortest(), 1e-6) << seed;
            ++found;
        }
    }
    // Guards against a hollow pass: if few grids had a way, the length comparison above would
    // hardly run.
    EXPECT_GT(found, 1000);
}

using AstarTest = RunTest;

TEST_F(AstarTest, FindsALegalWayWheneverThereIsOne)
{
    EXPECT_FALSE(Astar::findWay({0, 0}, {0, 0}));
    for (int seed = 0; seed < 200; ++seed) {
        const RandomGrid grid(seed);
        Astar::set_map(grid.columns());
        const auto path = Astar::findWay(grid.start, grid.end);
        ASSERT_EQ(path.has_value(), grid.shortest().has_value()) << seed;
        // The estimate is at most the root of two too high, and so is the way.
        if (path) {
            // 1.45 lies just above the root of two, about 1.414, which leaves a little slack.
            ASSERT_LE(grid.length_of(*path), *grid.shortest() * 1.45) << seed;
        }
    }
}

TEST(Mark, TakesACheaperParentItselfAndNoOther)
{
    const auto start = std::make_shared<Mark>();
    const auto detour = std::make_shared<Mark>();
    // The detour costs 10 from the start, so the mark reached through it costs 10 + 10 = 20.
    // Straight from the start it costs 14, which wins and gives 14 + 20 = 34 in total. Offering
    // the detour again at 20 must then change nothing.
    detour->creat({1, 0}, start, 10, 30);
    Mark mark;
    mark.creat({1, 1}, detour, 10, 20);
    mark.takeBestPare(start, 14, 20);
    mark.takeBestPare(detour, 10, 20);
    EXPECT_EQ(mark.get_pMark(), start);
    EXPECT_EQ((std::array{mark.get_g(), mark.get_f()}), (std::array{14, 34}));
}

} // namespace
} // namespace bw
