/*
 * Loads the shown map and its barrier map, and turns the barrier's layer into a grid of blocked
 * and free cells. What init loads stays in one State, kept as run state, until destroy_map or the
 * next init replaces it. Points are turned into tiles by the barrier map's size and tile size, so
 * the conversions need it, while isInTheBarrier answers without one.
 */
#include "action_scene/ground/map_manager.h"

#include "action_scene/ground/ground_order.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"
#include "shell/log.h"

#include <cmath>

namespace bw {
namespace {

using engine::TileMap;

constexpr std::string_view barrier_layer = "Mata";

struct State {
    engine::TileMapPtr map_worldMap;
    engine::TileMapPtr map_barrier;
    engine::TileMapPtr map_model;
    CellLists m_blockmap;
    std::vector<Vec2> homePoint;
};

State& state()
{
    return engine::run_state<State>();
}

const TileMap& barrier_map()
{
    engine::require(state().map_barrier != nullptr, "there is no barrier map");
    return *state().map_barrier;
}

engine::TileMapPtr load_barrier(const std::string& path)
{
    // A missing barrier file is allowed and just logged. A barrier without the layer is reported
    // but still returned, and its grid stays free throughout.
    if (!engine::files().exists(path)) {
        logf("{} is not there, so nothing is blocked", path);
        return nullptr;
    }
    engine::TileMapPtr barrier = TileMap::load(path);
    if (barrier && !barrier->layer(barrier_layer))
        engine::report_problem(path, fmt::format("no layer \"{}\"", barrier_layer));
    return barrier;
}

bool is_collidable(const TileMap& map, int gid)
{
    const engine::Properties* properties = map.tile_properties(gid);
    // The value is compared as text, so "true" does not block. A tile without properties is free.
    return properties && properties->contains("Collidable") && properties->at("Collidable") == "True";
}

} // namespace

void MapManager::init(Node& parent, const std::string& name)
{
    const std::string stem = "CUI/map/" + name;
    State& s = state() = {.map_worldMap = TileMap::load(stem + ".tmx")};
    s.map_barrier = load_barrier(stem + "_barrier.tmx");
    // This gives the grid its size. SetBlockMap writes into the cells that are there and adds
    // none, so it has to come second.
    _initBlockMap();
    SetBlockMap(s.map_barrier);
    // The barrier is ready by now, so blocked tiles are known even when the shown map did not
    // load.
    if (!s.map_worldMap)
        return;
    s.map_model = TileMap::load(stem + ".tmx");
    if (const engine::ObjectGroup* homes = s.map_worldMap->object_group("homes")) {
        for (const engine::MapObject& home : homes->objects)
            s.homePoint.push_back(home.position);
    }
    parent.add_child(s.map_worldMap, ground_z_order);
}

void MapManager::destroy_map()
{
    // The map leaves its parent while the state still points to it; after the reset it could not
    // be reached from here.
    if (state().map_worldMap)
        state().map_worldMap->remove_from_parent();
    state() = {};
}

void MapManager::_initBlockMap()
{
    if (const auto& barrier = state().map_barrier)
        state().m_blockmap.assign(barrier->rows(), std::vector<int>(barrier->columns(), free_cell));
}

void MapManager::SetBlockMap(const engine::TileMapPtr& barrier)
{
    const engine::TileLayer* layer = barrier ? barrier->layer(barrier_layer) : nullptr;
    if (!layer)
        return;
    CellLists& rows = state().m_blockmap;
    // Bounded by the grid and by the given barrier, so one of another size changes only the cells
    // that both have.
    for (int row = 0; row < std::ssize(rows) && row < barrier->rows(); ++row) {
        for (int column = 0; column < std::ssize(rows[row]) && column < barrier->columns(); ++column)
            rows[row][column] = is_collidable(*barrier, layer->gid_at(column, row)) ? blocked_cell : free_cell;
    }
}

const CellLists& MapManager::get_blockmap()
{
    return state().m_blockmap;
}

const engine::TileLayer* MapManager::get_map_barrier()
{
    return state().map_barrier ? state().map_barrier->layer(barrier_layer) : nullptr;
}

engine::TileMapPtr MapManager::get_map_model()
{
    return state().map_model;
}

const std::vector<Vec2>& MapManager::getHomePoint()
{
    return state().homePoint;
}

// The row is counted up from the bottom first, so that rounding cannot put a point of the map below its last row.
TileCoord MapManager::tileCoordForPosition(Vec2 point)
{
    const TileMap& map = barrier_map();
    const glm::dvec2 tiles = glm::dvec2(point) / glm::dvec2(map.tile_size().width, map.tile_size().height);
    // With 10 rows of height 30, a y of 300 is in row 0, and 30 is in row 9, as is 1. A tile thus
    // owns its top edge and not its bottom one, which agrees with PositionFortileCoord. A y of 0
    // would give row 10, past the last.
    return {std::floor(tiles.x), map.rows() - std::ceil(tiles.y)};
}

Vec2 MapManager::PositionFortileCoord(TileCoord tile)
{
    const TileMap& map = barrier_map();
    return {std::floor(tile.x * map.tile_size().width), std::floor((map.rows() - tile.y) * map.tile_size().height)};
}

bool MapManager::isInTheBarrier(Vec2 point)
{
    if (!state().map_barrier)
        return false;
    const Size size = barrier_map().size();
    // The left and top edges belong to the map, the right and bottom ones do not, to match the
    // rounding in tileCoordForPosition. What passes can index the grid below. Put as a negation,
    // this blocks a NaN too.
    if (!(point.x >= 0 && point.x < size.width && point.y > 0 && point.y <= size.height))
        return true;
    const TileCoord tile = tileCoordForPosition(point);
    return state().m_blockmap[tile.y][tile.x] == blocked_cell;
}

} // namespace bw
