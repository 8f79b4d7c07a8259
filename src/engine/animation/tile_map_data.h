// What an orthogonal TMX map holds. Positions count from the map's bottom left corner, tile rows from its top.
#pragma once

#include "engine/render/picture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Properties = std::map<std::string, std::string, std::less<>>;

// A tile's id in its map, 0 for none, with the way its picture is mirrored.
struct Cell {
    int gid = 0;
    bool flipped_x = false;
    bool flipped_y = false;
    bool transposed = false;
};

struct Tile {
    Picture picture;
    Properties properties;
};

struct TileLayer {
    // 0 where there is no tile, and outside the layer.
    int gid_at(int column, int row) const;
    const Cell& cell(int column, int row) const { return cells[static_cast<std::size_t>(row) * columns + column]; }

    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;
};

struct MapObject {
    std::string name;
    // Of its bottom left corner.
    Vec2 position{0, 0};
    Size size;
    Properties properties;
    // What a tile object shows, turned clockwise about its position.
    Cell cell;
    float rotation = 0;
    bool visible = true;
};

struct ObjectGroup {
    // The first of that name, or null.
    const MapObject* find(std::string_view name) const;

    std::vector<MapObject> objects;
};

// One of tiles, group and image is filled in.
struct MapLayer {
    enum class Kind { tiles, objects, image };

    Kind kind = Kind::tiles;
    std::string name;
    // An object group's is already part of its objects' positions.
    Vec2 offset{0, 0};
    Color color;
    bool visible = true;
    TileLayer tiles;
    ObjectGroup group;
    Picture image;
};

struct TileMapData {
    // Throws DataError.
    static TileMapData parse(const std::string& path, const std::string& content);

    Size size() const;

    int columns = 0;
    int rows = 0;
    Size tile_size;
    std::map<int, Tile> tiles;
    // From back to front.
    std::vector<MapLayer> layers;
};

} // namespace engine
