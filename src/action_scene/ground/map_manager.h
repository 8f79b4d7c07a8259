// The tile map that an action scene stands on, and the barrier map of the same grid that says where it is blocked.
#pragma once

#include "action_scene/geometry/tile_coord.h"
#include "engine/animation/tile_map.h"
#include "shell/engine_names.h"

namespace bw {

// Tile rows count from the top; world points count from the map's bottom left corner.
class MapManager {
public:
    static constexpr int free_cell = 0;
    static constexpr int blocked_cell = 1;

    // Shows "CUI/map/NAME.tmx". "NAME_barrier.tmx" may be left out, and then nothing is blocked.
    static void init(Node& parent, const std::string& name);
    static void destroy_map();

    // Blocks the tiles of the layer "Mata" whose property "Collidable" is "True". Null is ignored.
    static void SetBlockMap(const engine::TileMapPtr& barrier);
    // A list of rows; empty without a barrier map.
    static const CellLists& get_blockmap();
    // The barrier map's layer "Mata", or null.
    static const engine::TileLayer* get_map_barrier();
    // A second copy of the shown map, which is in no scene.
    static engine::TileMapPtr get_map_model();
    // The points of the shown map's object group "homes", in its order.
    static const std::vector<Vec2>& getHomePoint();

    // Both need the barrier map. A tile's position is its top left corner.
    static TileCoord tileCoordForPosition(Vec2 point);
    static Vec2 PositionFortileCoord(TileCoord tile);
    // With a barrier map, all that lies outside it is blocked too.
    static bool isInTheBarrier(Vec2 point);

private:
    static void _initBlockMap();
};

} // namespace bw
