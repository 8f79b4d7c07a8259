/*
 * Turns the XML of a TMX map into TileMapData. The map's size is read first, because layers need
 * it to count their tiles and to turn the file's downward y into an upward one. The parts then
 * follow in file order: tilesets fill the map's tiles, and each layer checks its cells against
 * those, so a tileset has to come before the layers that use it. Bad input ends the whole parse
 * through fail.
 */
#include "engine/animation/tile_map_data.h"

#include "engine/storage/files.h"
#include "engine/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Two sides of this length multiply to 16777216, so columns * rows fits an int.
constexpr int longest_side = 4096;
// A first gid and a tile id added together stay at or below 1 << 25, within the 28 bits that
// to_cell keeps for a gid.
constexpr int highest_id = 1 << 24;
constexpr int most_tiles_in_a_sheet = 1 << 16;

float length(const Xml& source, const char* name)
{
    return static_cast<float>(source.number(name, 0));
}

Size read_tile_size(const Xml& source)
{
    // The minimum of 1 keeps later divisions by the tile size away from zero.
    return {static_cast<float>(source.whole("tilewidth", 1, longest_side)),
            static_cast<float>(source.whole("tileheight", 1, longest_side))};
}

Properties read_properties(const Xml& owner)
{
    Properties properties;
    for (const Xml& list : owner.children("properties")) {
        // A value may stand in the element's text instead of its attribute. Of properties with the
        // same name, the last one wins.
        for (const Xml& property : list.children("property"))
            properties[property.text("name")] = property.text("value", property.text());
    }
    return properties;
}

Picture read_image(const std::string& path, const Xml& owner)
{
    const auto images = owner.children("image");
    return images.empty() ? Picture{} : Picture(sibling_path(path, images.front().text("source")));
}

// The three highest bits of a tile's number say how it is mirrored.
Cell to_cell(double number, const Xml& source, const TileMapData& map)
{
    // The number comes as a double because the mirror bits do not fit a signed int: 2147483653 is
    // bit 31 plus 5, so tile 5 flipped in x. The sign is dropped for the conversion and caught by
    // the comparison below.
    const auto bits = static_cast<std::uint32_t>(std::abs(number));
    const auto has_bit = [bits](int bit) { return ((bits >> bit) & 1) != 0; };
    const Cell cell{static_cast<int>(bits & 0x0fffffff), has_bit(31), has_bit(30), has_bit(29)};
    // Refuses negative numbers and fractions, as -5 gives 5 and 2.5 gives 2. Cells that pass have
    // either gid 0 or a tile in the map, which the at() calls here and in TileMap rely on.
    if (bits != number || (cell.gid != 0 && !map.tiles.contains(cell.gid)))
        source.fail(fmt::format("no tileset has a tile {}", number));
    return cell;
}

void cut_sheet(const Picture& sheet, const Xml& tileset, int first_gid, TileMapData& map)
{
    const auto gap = [&](const char* name) {
        return tileset.has(name) ? static_cast<float>(tileset.whole(name, 0, longest_side)) : 0;
    };
    const Size tile = read_tile_size(tileset);
    const Vec2 pitch = Vec2{tile.width, tile.height} + gap("spacing");
    // A row of n tiles has n - 1 gaps, so one spacing is added back. A sheet 69 wide with margin
    // 2, spacing 1 and 16 wide tiles has (69 - 2 + 1) / 17 = 4 columns.
    const Vec2 room = Vec2{sheet.size().width, sheet.size().height} - gap("margin") + gap("spacing");
    const glm::ivec2 grid(room / pitch);
    // Dividing keeps the product from overflowing, and the earlier test of grid.y keeps the
    // divisor above zero.
    if (grid.x < 1 || grid.y < 1 || grid.x > most_tiles_in_a_sheet / grid.y)
        tileset.fail("its tiles do not suit its picture");
    for (int id = 0; id < grid.x * grid.y; ++id) {
        // Ids run left to right, then down: with 4 columns, id 6 is column 2 of row 1.
        const Vec2 corner = Vec2(glm::ivec2{id % grid.x, id / grid.x}) * pitch + gap("margin");
        map.tiles[first_gid + id].picture = Picture(sheet.texture, {corner.x, corner.y, tile.width, tile.height});
    }
}

void read_tileset(std::string path, Xml tileset, TileMapData& map)
{
    // Has to be read before an external file replaces the element, since the map assigns this
    // number, not the tileset's file.
    const int first_gid = tileset.whole("firstgid", 1, highest_id);
    if (tileset.has("source")) {
        // From here on, image paths are relative to the tileset's own file.
        path = sibling_path(path, tileset.text("source"));
        const auto content = files().read(path);
        if (!content)
            tileset.fail("its source cannot be read");
        tileset = Xml::parse(*content);
    }
    if (const Picture sheet = read_image(path, tileset))
        cut_sheet(sheet, tileset, first_gid, map);
    for (const Xml& source : tileset.children("tile")) {
        // Extends a tile cut from the sheet, or creates one where the tileset has a picture for
        // each tile. The ids may have gaps.
        Tile& tile = map.tiles[first_gid + source.whole("id", 0, highest_id)];
        tile.properties = read_properties(source);
        if (Picture own = read_image(path, source))
            tile.picture = std::move(own);
    }
}

TileLayer read_tiles(const Xml& data, const TileMapData& map)
{
    TileLayer layer{map.columns, map.rows, {}};
    if (data.has("encoding") && data.text("encoding") != "csv")
        data.fail("tiles need to be written as CSV or XML");
    for (const double number : data.numbers_in(data.text()))
        layer.cells.push_back(to_cell(number, data, map));
    for (const Xml& tile : data.children("tile"))
        layer.cells.push_back(to_cell(tile.number("gid", 0), tile, map));
    // TileLayer::cell does not check its index, so the count has to match exactly.
    if (static_cast<int>(layer.cells.size()) != map.columns * map.rows)
        data.fail(fmt::format("expected {} tiles", map.columns * map.rows));
    return layer;
}

// The file gives a tile object's bottom edge, but the top edge of any other object.
MapObject read_object(const Xml& source, Vec2 offset, const TileMapData& map)
{
    MapObject object;
    object.name = source.text("name", "");
    object.properties = read_properties(source);
    object.cell = to_cell(source.number("gid", 0), source, map);
    object.size = {length(source, "width"), length(source, "height")};
    // In a map 320 high, y 100 becomes 220. An object of height 32 without a tile is then lowered
    // to 188, its bottom edge.
    object.position = offset + Vec2{length(source, "x"), map.size().height - length(source, "y")};
    object.rotation = length(source, "rotation");
    object.visible = source.number("visible", 1) != 0;
    if (object.cell.gid == 0)
        object.position.y -= object.size.height;
    else if (object.size == Size{})
        object.size = map.tiles.at(object.cell.gid).picture.size();
    return object;
}

void read_layer(const std::string& path, const Xml& source, TileMapData& map)
{
    MapLayer layer;
    layer.name = source.text("name", "");
    layer.visible = source.number("visible", 1) != 0;
    // Clamped so that the product fits a byte; the fraction is cut off, so 0.5 gives 127.
    layer.color.a = static_cast<std::uint8_t>(255 * std::clamp(source.number("opacity", 1), 0.0, 1.0));
    const Vec2 offset{length(source, "offsetx"), -length(source, "offsety")};
    if (source.name() == "layer") {
        layer.offset = offset;
        layer.tiles = read_tiles(source.child("data"), map);
    } else if (source.name() == "objectgroup") {
        // The layer's offset stays zero here, or TileMap::draw would apply it a second time.
        layer.kind = MapLayer::Kind::objects;
        for (const Xml& object : source.children("object"))
            layer.group.objects.push_back(read_object(object, offset, map));
    } else if (source.name() == "imagelayer") {
        layer.kind = MapLayer::Kind::image;
        layer.image = read_image(path, source);
        // Lines up the top edges: an image 200 high in a map 320 high starts at 120.
        layer.offset = offset + Vec2{0, map.size().height - layer.image.size().height};
    } else {
        source.fail("a map cannot hold this");
    }
    map.layers.push_back(std::move(layer));
}

} // namespace

int TileLayer::gid_at(int column, int row) const
{
    // Without the column check, a column past the end would read a cell of the next row.
    return column >= 0 && column < columns && row >= 0 && row < rows ? cell(column, row).gid : 0;
}

const MapObject* ObjectGroup::find(std::string_view name) const
{
    // The pointer leads into the vector, so it holds only until objects is changed.
    const auto found = std::ranges::find(objects, name, &MapObject::name);
    return found != objects.end() ? &*found : nullptr;
}

TileMapData TileMapData::parse(const std::string& path, const std::string& content)
{
    const Xml root = Xml::parse(content);
    if (root.name() != "map" || root.text("orientation") != "orthogonal")
        root.fail("expected an orthogonal map");
    TileMapData map;
    map.columns = root.whole("width", 1, longest_side);
    map.rows = root.whole("height", 1, longest_side);
    map.tile_size = read_tile_size(root);
    for (const Xml& part : root.children()) {
        // Other elements than these three kinds go to read_layer, which fails on those it does not
        // know.
        if (part.name() == "tileset")
            read_tileset(path, part, map);
        else if (part.name() != "properties" && part.name() != "editorsettings")
            read_layer(path, part, map);
    }
    return map;
}

Size TileMapData::size() const
{
    return {static_cast<float>(columns) * tile_size.width, static_cast<float>(rows) * tile_size.height};
}

} // namespace engine
