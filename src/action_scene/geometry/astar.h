// An A* path finder with straight and diagonal steps. Its estimate favours a quick search over the very shortest way.
#pragma once

#include "action_scene/geometry/tile_coord.h"

#include <memory>
#include <optional>

namespace bw {

// A tile that the search has reached, and the cheapest way to it so far.
class Mark {
public:
    using Ptr = std::shared_ptr<Mark>;

    void init() { *this = {}; }
    // Without a parent, the costs stay 0.
    void creat(TileCoord tile, const Ptr& parent, int step, int h);
    // Changes parents when the way through this one is cheaper.
    void takeBestPare(const Ptr& parent, int step, int h);

    TileCoord get_point() const { return {_posX, _posY}; }
    int get_posX() const { return _posX; }
    int get_posY() const { return _posY; }
    const Ptr& get_pMark() const { return _pare; }
    // The cost from the start, the estimate to the end, and their sum.
    int get_g() const { return _g; }
    int get_h() const { return _h; }
    int get_f() const { return _f; }

private:
    void follow(const Ptr& parent, int step, int h);

    Ptr _pare;
    int _g = 0;
    int _h = 0;
    int _f = 0;
    int _posX = 0;
    int _posY = 0;
};

class Astar {
public:
    static constexpr int STRAIGHT = 10;
    static constexpr int SLANT = 14;

    static void init();
    // A list of columns. An empty one is ignored.
    static void set_map(CellLists columns);
    // The cell values of a blocked and of a free tile; only the first is looked for.
    static void setBlockMar(int value);
    static void setWayMark(int value);

    // Nothing without a grid or without a way.
    static std::optional<TilePath> findWay(TileCoord start, TileCoord end);

    // Null when the step cannot be taken or the tile has been reached before; an open tile is offered the parent.
    static Mark::Ptr newMark(TileCoord tile, bool diagonal, const Mark::Ptr& parent);
    // Null is ignored.
    static void addOpenList(const Mark::Ptr& mark);

private:
    // Closes the most promising open mark and gives it; null when none is left.
    static Mark::Ptr fromopentoclose();
    static void removefromopen(const Mark::Ptr& mark);
    // Forgets every closed tile.
    static void removefromclose();
};

} // namespace bw
