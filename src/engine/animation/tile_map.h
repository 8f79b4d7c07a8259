// A node that shows a TMX map, anchored at its bottom left corner, and answers for its layers and objects.
#pragma once

#include "engine/animation/tile_map_data.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TileMap : public Node {
public:
    // Null, with a reported problem, when the file is missing or malformed.
    static std::shared_ptr<TileMap> load(const std::string& path);

    explicit TileMap(TileMapData data);

    int columns() const { return data_.columns; }
    int rows() const { return data_.rows; }
    Size tile_size() const { return data_.tile_size; }

    // Each is null when the map has none.
    const TileLayer* layer(std::string_view name) const;
    const ObjectGroup* object_group(std::string_view name) const;
    const Properties* tile_properties(int gid) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const MapLayer* find_layer(MapLayer::Kind kind, std::string_view name) const;
    void draw_tiles(Renderer& renderer, const TileLayer& layer, const DrawState& state) const;
    void draw_objects(Renderer& renderer, const ObjectGroup& group, const DrawState& state) const;

    TileMapData data_;
    // A picture may be larger than its cell, and reach into view from a cell that is not.
    float largest_tile_ = 0;
};

using TileMapPtr = std::shared_ptr<TileMap>;

} // namespace engine
