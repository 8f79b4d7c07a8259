/*
 * Searches from jump point to jump point with a heap ordered by cost so far plus the distance left
 * on open ground. find_path takes the cheapest point, closes it with its parent, and lets jump run
 * along each heading from headings_from to the next tile that matters. When the end is closed,
 * path_to follows the parents back and fills in the tiles between. The finder itself holds just
 * the grid and the free value, so a search leaves nothing behind for the next.
 */
#include "action_scene/geometry/jump_point_finder.h"

#include <glm/common.hpp>

#include <algorithm>
#include <map>
#include <numbers>
#include <queue>

namespace bw {
namespace {

struct JumpPoint {
    TileCoord tile;
    TileCoord parent;
    double cost;
    double cost_to_end_at_least;

    // Turned round, because a priority queue gives its greatest element first and the cheapest is
    // wanted.
    bool operator<(const JumpPoint& other) const { return cost_to_end_at_least > other.cost_to_end_at_least; }
};

struct ByColumnThenRow {
    bool operator()(TileCoord a, TileCoord b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

using Parents = std::map<TileCoord, TileCoord, ByColumnThenRow>;

bool is_diagonal(TileCoord heading)
{
    return heading.x != 0 && heading.y != 0;
}

// A straight heading turned by a right angle.
TileCoord across(TileCoord heading)
{
    // 1,0 becomes 0,1 and the other way round. Which of the two sides comes out does not matter,
    // since the callers try the negated one as well.
    return {heading.y, heading.x};
}

double open_ground_distance(TileCoord from, TileCoord to)
{
    const TileCoord way = glm::abs(to - from);
    // Slanting steps cover the shorter side, each costing 0.414 more than a straight one: 5 by 3
    // tiles make 5 + 3 * 0.414, about 6.24.
    return std::max(way.x, way.y) + (std::numbers::sqrt2 - 1) * std::min(way.x, way.y);
}

// Fills in the tiles between the jump points. The start is its own parent.
TilePath path_to(TileCoord end, const Parents& parents)
{
    TilePath path{end};
    for (TileCoord parent = parents.at(end); parent != path.back(); parent = parents.at(parent)) {
        while (path.back() != parent)
            path.push_back(path.back() + glm::sign(parent - path.back()));
    }
    return {path.rbegin(), path.rend()};
}

} // namespace

std::optional<TilePath> JumpPointFinder::find_path(TileCoord start, TileCoord end) const
{
    if (!is_free(start) || !is_free(end))
        return std::nullopt;
    Parents closed;
    std::priority_queue<JumpPoint> open;
    open.push({start, start, 0, 0});
    while (!open.empty()) {
        const JumpPoint point = open.top();
        open.pop();
        // A tile may wait in the heap several times with different parents. The cheapest comes out
        // first and is kept; the later ones fail to be inserted and are dropped.
        if (!closed.emplace(point.tile, point.parent).second)
            continue;
        if (point.tile == end)
            return path_to(end, closed);
        for (const TileCoord heading : headings_from(point.tile, glm::sign(point.tile - point.parent))) {
            if (const auto next = jump(point.tile, heading, end)) {
                const double cost = point.cost + open_ground_distance(point.tile, *next);
                open.push({*next, point.tile, cost, cost + open_ground_distance(*next, end)});
            }
        }
    }
    return std::nullopt;
}

bool JumpPointFinder::is_free(TileCoord tile) const
{
    return tile.y >= 0 && tile.y < std::ssize(rows_) && tile.x >= 0 && tile.x < std::ssize(rows_[tile.y]) &&
           rows_[tile.y][tile.x] == free_value_;
}

bool JumpPointFinder::can_step(TileCoord from, TileCoord heading) const
{
    // For a straight heading, the last two tiles are the target and the tile itself. For a
    // slanting one they are the two beside the corner.
    return is_free(from + heading) && is_free({from.x + heading.x, from.y}) && is_free({from.x, from.y + heading.y});
}

// Whether a wall that ran beside a straight way has just ended, so that the way may have to turn here.
bool JumpPointFinder::opens_to(TileCoord tile, TileCoord heading, TileCoord side) const
{
    // Going right to 4,2 with the side 0,1, this asks for 4,3 to be free and 3,3 to be blocked.
    return is_free(tile + side) && !is_free(tile + side - heading);
}

// Every other neighbour is reached at least as cheaply without passing this tile.
std::vector<TileCoord> JumpPointFinder::headings_from(TileCoord tile, TileCoord arrival) const
{
    // The start, being its own parent, arrives with no heading and so tries all eight.
    if (arrival == TileCoord{0, 0})
        return {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    if (is_diagonal(arrival))
        return {arrival, {arrival.x, 0}, {0, arrival.y}};
    std::vector<TileCoord> headings{arrival};
    for (const TileCoord side : {across(arrival), -across(arrival)}) {
        if (opens_to(tile, arrival, side))
            headings.insert(headings.end(), {side, side + arrival});
    }
    return headings;
}

std::optional<TileCoord> JumpPointFinder::jump(TileCoord from, TileCoord heading, TileCoord end) const
{
    for (TileCoord tile = from; can_step(tile, heading);) {
        tile += heading;
        // A slanting run looks along both of its straight parts at each tile and stops where
        // either finds something, since the way may have to turn there. Those inner runs are
        // straight, so the recursion goes no deeper.
        const bool may_turn = is_diagonal(heading) ? jump(tile, {heading.x, 0}, end) || jump(tile, {0, heading.y}, end)
                                                   : opens_to(tile, heading, across(heading)) ||
                                                         opens_to(tile, heading, -across(heading));
        if (tile == end || may_turn)
            return tile;
    }
    return std::nullopt;
}

} // namespace bw
