// Shortest ways across a grid by jump-point search: A* that opens only the tiles where a best way may turn.
#pragma once

#include "action_scene/geometry/tile_coord.h"

#include <optional>
#include <utility>

namespace bw {

// A way goes straight or diagonally, and never cuts the corner of a blocked tile.
class JumpPointFinder {
public:
    JumpPointFinder(CellLists rows, int free_value) : rows_(std::move(rows)), free_value_(free_value) {}

    // Nothing when there is no way, as from or to a blocked tile.
    std::optional<TilePath> find_path(TileCoord start, TileCoord end) const;

private:
    bool is_free(TileCoord tile) const;
    bool can_step(TileCoord from, TileCoord heading) const;
    bool opens_to(TileCoord tile, TileCoord heading, TileCoord side) const;
    std::vector<TileCoord> headings_from(TileCoord tile, TileCoord arrival) const;
    std::optional<TileCoord> jump(TileCoord from, TileCoord heading, TileCoord end) const;

    CellLists rows_;
    int free_value_;
};

} // namespace bw
