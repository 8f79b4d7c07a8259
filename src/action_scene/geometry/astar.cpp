/*
 * Searches a grid of columns for a way between two tiles. The grid, the open marks and the closed
 * tiles lie in one Search, kept as run state and shared by the static functions, so each findWay
 * on a grid first clears the lists of the one before. It then closes the open mark with the lowest
 * f and opens that mark's neighbours, until the end is closed or no mark is open. init forgets the
 * grid and the block value as well, so both are set after it.
 */
#include "action_scene/geometry/astar.h"

#include "engine/core/run_state.h"
#include "shell/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace bw {
namespace {

using Key = std::pair<int, int>;

// _openList is there to be sorted by f and open_by_tile to find a mark by its tile. They hold the
// same marks, so a mark has to enter and leave both together.
struct Search {
    CellLists _mapArr;
    int _w = 1;
    int _h = 1;
    int _blockMark = 1;
    int _wayMark = 0;
    TileCoord _start{0, 0};
    TileCoord _end{0, 0};
    std::vector<Mark::Ptr> _openList;
    std::map<Key, Mark::Ptr> open_by_tile;
    std::set<Key> _closeList;
};

constexpr TileCoord neighbours[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};

Search& search()
{
    return engine::run_state<Search>();
}

Key key_of(TileCoord tile)
{
    return {tile.x, tile.y};
}

bool is_free(TileCoord tile)
{
    const Search& s = search();
    if (s._mapArr.empty() || tile.x < 0 || tile.y < 0 || tile.x >= s._w || tile.y >= s._h)
        return false;
    // _h is the length of the first column alone, so this column's own length is tested too.
    const std::vector<int>& column = s._mapArr[tile.x];
    return tile.y < std::ssize(column) && column[tile.y] != s._blockMark;
}

TilePath path_to(const Mark& end)
{
    TilePath path;
    for (const Mark* mark = &end; mark; mark = mark->get_pMark().get())
        path.push_back(mark->get_point());
    return {path.rbegin(), path.rend()};
}

} // namespace

void Mark::creat(TileCoord tile, const Ptr& parent, int step, int h)
{
    _posX = tile.x;
    _posY = tile.y;
    _pare = parent;
    if (parent)
        follow(parent, step, h);
}

// An equal cost keeps the old parent. A mark with g 28 that is offered a parent with g 10 and a
// step of 14 takes it, and its g becomes 24.
void Mark::takeBestPare(const Ptr& parent, int step, int h)
{
    if (parent && _g > parent->_g + step)
        follow(parent, step, h);
}

void Mark::follow(const Ptr& parent, int step, int h)
{
    _pare = parent;
    _g = parent->_g + step;
    _h = h;
    _f = _g + _h;
}

void Astar::init()
{
    search() = {};
}

void Astar::set_map(CellLists columns)
{
    if (columns.empty())
        return;
    search()._w = static_cast<int>(columns.size());
    search()._h = static_cast<int>(columns.front().size());
    search()._mapArr = std::move(columns);
}

void Astar::setBlockMar(int value)
{
    search()._blockMark = value;
}

void Astar::setWayMark(int value)
{
    search()._wayMark = value;
}

std::optional<TilePath> Astar::findWay(TileCoord start, TileCoord end)
{
    Search& s = search();
    if (s._mapArr.empty())
        return std::nullopt;
    s._start = start;
    s._end = end;
    s._openList.clear();
    s.open_by_tile.clear();
    removefromclose();

    const auto first = std::make_shared<Mark>();
    first->creat(start, nullptr, 0, 0);
    addOpenList(first);
    while (const Mark::Ptr current = fromopentoclose()) {
        // The end counts when it is closed, not when it is opened, so a cheaper parent can still
        // take it over in between.
        if (current->get_point() == end)
            return path_to(*current);
        for (const TileCoord step : neighbours)
            addOpenList(newMark(current->get_point() + step, step.x != 0 && step.y != 0, current));
    }
    return std::nullopt;
}

Mark::Ptr Astar::newMark(TileCoord tile, bool diagonal, const Mark::Ptr& parent)
{
    const Search& s = search();
    if (!is_free(tile) || s._closeList.contains(key_of(tile)))
        return nullptr;
    // A slanting step from 2,2 to 3,3 needs both 3,2 and 2,3 to be free, or it would cut a corner.
    if (diagonal && parent && !(is_free({tile.x, parent->get_posY()}) && is_free({parent->get_posX(), tile.y})))
        return nullptr;
    const int h = (std::abs(s._end.x - tile.x) + std::abs(s._end.y - tile.y)) * STRAIGHT;
    const int step = diagonal ? SLANT : STRAIGHT;
    if (const auto open = s.open_by_tile.find(key_of(tile)); open != s.open_by_tile.end()) {
        // The mark is changed where it lies in the open list. The null then keeps addOpenList from
        // listing the tile twice.
        open->second->takeBestPare(parent, step, h);
        return nullptr;
    }
    auto mark = std::make_shared<Mark>();
    mark->creat(tile, parent, step, h);
    logf("Astar: opened {},{} with g {} and h {}", tile.x, tile.y, mark->get_g(), mark->get_h());
    return mark;
}

void Astar::addOpenList(const Mark::Ptr& mark)
{
    if (!mark)
        return;
    search()._openList.push_back(mark);
    search().open_by_tile[key_of(mark->get_point())] = mark;
}

Mark::Ptr Astar::fromopentoclose()
{
    Search& s = search();
    if (s._openList.empty())
        return nullptr;
    // Sorted anew each time, since marks are appended at the end and takeBestPare may have lowered
    // an f. Among equals, the order in the list stands.
    std::ranges::stable_sort(s._openList, {}, &Mark::get_f);
    std::vector<int> costs;
    for (const Mark::Ptr& mark : s._openList)
        costs.push_back(mark->get_f());
    Mark::Ptr best = s._openList.front();
    logf("Astar: at {},{} on the way to {},{}; f: {}", best->get_posX(), best->get_posY(), s._end.x, s._end.y,
         fmt::join(costs, " "));
    removefromopen(best);
    s._closeList.insert(key_of(best->get_point()));
    return best;
}

void Astar::removefromopen(const Mark::Ptr& mark)
{
    std::erase(search()._openList, mark);
    search().open_by_tile.erase(key_of(mark->get_point()));
}

void Astar::removefromclose()
{
    search()._closeList.clear();
}

} // namespace bw
