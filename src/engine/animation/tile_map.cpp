/*
 * Shows a parsed tile map as a scene node and looks up its layers and properties. Drawing goes
 * through the visible layers in stored order, joining the node's transform and colour with the
 * layer's own. Tiles are limited to the cells near the view, objects are not. Both end in
 * draw_cell, which fits a picture to its box and mirrors it.
 */
#include "engine/animation/tile_map.h"

#include "engine/storage/asset.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Draws a picture into the box of that size at the origin, mirrored as its cell says.
void draw_cell(Renderer& renderer, const Picture& picture, Cell cell, Size size, const DrawState& state)
{
    // A negative scale mirrors about the box's centre, so the picture stays in its box: at width
    // 32, the left edge goes from -0.5 to 16 + 32 * 0.5 = 32.
    const Vec2 scale{cell.flipped_x ? -size.width : size.width, cell.flipped_y ? -size.height : size.height};
    Affine transform = state.transform * Affine::placing(size.centre(), scale);
    // Swaps the top right and bottom left corners. As the rightmost factor it acts on the unit
    // square, before the flips and the scaling.
    if (cell.transposed)
        transform = transform * Affine{{0, -1}, {-1, 0}};
    picture.draw(renderer, {-0.5f, -0.5f, 1, 1}, {transform, state.color});
}

// The cell that holds a place given in cells, kept within 0 to count.
int cell_index(float place, int count)
{
    // Limited while still a float, since a place beyond int's range must not be cast. The result
    // may equal count, which serves as an exclusive end or makes the range empty.
    return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(count))) : 0;
}

} // namespace

std::shared_ptr<TileMap> TileMap::load(const std::string& path)
{
    auto data = load_asset(path, [&](const std::string& content) { return TileMapData::parse(path, content); });
    return data ? std::make_shared<TileMap>(std::move(*data)) : nullptr;
}

// The base is initialised before the members, so size() is read before the data is moved away.
TileMap::TileMap(TileMapData data) : Node(data.size()), data_(std::move(data))
{
    for (const auto& [gid, tile] : data_.tiles)
        largest_tile_ = std::max({largest_tile_, tile.picture.size().width, tile.picture.size().height});
}

const MapLayer* TileMap::find_layer(MapLayer::Kind kind, std::string_view name) const
{
    const auto found = std::ranges::find_if(
        data_.layers, [&](const MapLayer& layer) { return layer.kind == kind && layer.name == name; });
    return found != data_.layers.end() ? &*found : nullptr;
}

const TileLayer* TileMap::layer(std::string_view name) const
{
    const MapLayer* found = find_layer(MapLayer::Kind::tiles, name);
    return found ? &found->tiles : nullptr;
}

const ObjectGroup* TileMap::object_group(std::string_view name) const
{
    const MapLayer* found = find_layer(MapLayer::Kind::objects, name);
    return found ? &found->group : nullptr;
}

const Properties* TileMap::tile_properties(int gid) const
{
    const auto found = data_.tiles.find(gid);
    // A known tile without properties gives null too, just as an unknown gid does.
    return found != data_.tiles.end() && !found->second.properties.empty() ? &found->second.properties : nullptr;
}

void TileMap::draw(Renderer& renderer, const DrawState& state)
{
    for (const MapLayer& layer : data_.layers) {
        if (!layer.visible)
            continue;
        const DrawState own{state.transform * Affine::placing(layer.offset), state.color * layer.color};
        draw_tiles(renderer, layer.tiles, own);
        draw_objects(renderer, layer.group, own);
        layer.image.draw(renderer, Rect::of(layer.image.size()), own);
    }
}

void TileMap::draw_tiles(Renderer& renderer, const TileLayer& layer, const DrawState& state) const
{
    // In the layer's own coordinates. Under a rotation these bounds enclose more than is seen.
    const Rect view = state.transform.inverse().bounds_of(renderer.visible_box());
    const auto [width, height] = data_.tile_size;
    // Pictures reach right and up from their cell, so only the left and bottom limits are widened.
    // With 32 wide cells, a largest side of 64 and a view from 100 to 200, columns 1 to 6 are
    // drawn.
    const int left = cell_index((view.x - largest_tile_) / width, layer.columns);
    const int right = cell_index(std::ceil(view.right() / width), layer.columns);
    const int bottom = cell_index((view.y - largest_tile_) / height, layer.rows);
    const int top = cell_index(std::ceil(view.top() / height), layer.rows);
    // Goes from the top row down, so a tall picture is overlapped by the rows below it. Levels
    // count from the bottom: of 10 rows, level 0 is row 9.
    for (int level = top - 1; level >= bottom; --level) {
        for (int column = left; column < right; ++column) {
            const Cell cell = layer.cell(column, layer.rows - 1 - level);
            if (cell.gid == 0)
                continue;
            const Picture& picture = data_.tiles.at(cell.gid).picture;
            const Affine place = Affine::placing(Vec2(column, level) * Vec2{width, height});
            draw_cell(renderer, picture, cell, picture.size(), {state.transform * place, state.color});
        }
    }
}

void TileMap::draw_objects(Renderer& renderer, const ObjectGroup& group, const DrawState& state) const
{
    for (const MapObject& object : group.objects) {
        // Objects without a tile are only data for the game.
        if (object.cell.gid == 0 || !object.visible)
            continue;
        const Affine place = Affine::placing(object.position, {1, 1}, object.rotation);
        draw_cell(renderer, data_.tiles.at(object.cell.gid).picture, object.cell, object.size,
                  {state.transform * place, state.color});
    }
}

} // namespace engine
