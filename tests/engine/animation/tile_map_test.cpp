/*
 * Checks that maps are read and drawn in the scene's coordinates, where y grows upwards although
 * map files count it downwards. The fixture wraps the layers a test gives in a small map, loads it
 * and adds it to the scene if loading succeeded. The tests then compare tile numbers, object
 * positions and colours on screen, and the last one loads the game's own chapter maps.
 */
#include "engine/animation/tile_map.h"

#include "support/run_test.h"
#include "support/swatches.h"

namespace engine {
namespace {

class TileMaps : public RunTest {
protected:
    // Two columns and three rows of 20 units. Tile 1 is red, 2 is blue, and 5 is both side by side.
    TileMapPtr load(const std::string& layers)
    {
        add_swatch("maps/pair.png", {red, blue});
        write_asset("maps/things.tsx", R"(<tileset><tile id="0"><image source="pair.png"/></tile></tileset>)");
        // A tile's gid is its set's firstgid plus its id, so the property on id 1 belongs to gid 1
        // + 1 = 2.
        write_asset("maps/a.tmx", R"(<map orientation="orthogonal" width="2" height="3" tilewidth="20" tileheight="20">
            <tileset firstgid="1" tilewidth="20" tileheight="20"><image source="pair.png"/>
              <tile id="1"><properties><property name="Collidable" value="True"/></properties></tile>
            </tileset>
            <tileset firstgid="5" source="things.tsx"/>)" +
                                      layers + "</map>");
        auto map = TileMap::load("maps/a.tmx");
        if (map)
            scene().add_child(map);
        return map;
    }
};

TEST_F(TileMaps, TileRowsCountFromTheTop)
{
    const auto map = load(R"(<layer name="ground"><data encoding="csv">2,1, 0,0, 1,2</data></layer>
        <layer name="hidden" visible="0"><data><tile gid="1"/><tile/><tile/><tile/><tile/><tile/></data></layer>)");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), (Size{40, 60}));
    EXPECT_EQ(map->layer("ground")->gid_at(0, 0), 2);
    // The column comes first: column 2 is past the two columns and reads as 0, no tile.
    EXPECT_EQ(map->layer("ground")->gid_at(2, 0), 0);
    EXPECT_EQ(map->layer("hidden")->gid_at(0, 0), 1);
    EXPECT_EQ(map->layer("sky"), nullptr);
    EXPECT_EQ(map->tile_properties(2)->at("Collidable"), "True");
    EXPECT_EQ(map->tile_properties(1), nullptr);

    // The map is 60 high, so y 50 lies in the top row of the file and y 10 in the bottom one.
    EXPECT_EQ(color_at({10, 50}), blue);
    EXPECT_EQ(color_at({10, 10}), red);
    // Screen (5, 5) is now map (30, 50), in the second tile of the top row, which spans -5 to 15
    // on screen both ways.
    map->set_position({-25, -45});
    EXPECT_EQ(color_at({5, 5}), red) << "a tile that is partly in view";
}

TEST_F(TileMaps, ObjectsStandOnABottomLeftOriginAndAreDrawnInOrder)
{
    const auto map = load(R"(<imagelayer offsetx="300" offsety="10"><image source="pair.png"/></imagelayer>
        <objectgroup name="things">
          <object name="point" x="5" y="10"/><object name="box" x="5" y="10" width="8" height="30"/>
          <object gid="5" x="0" y="60" width="200" height="100"/>
          <object gid="2147483653" x="0" y="60" width="200" height="50"/>
        </objectgroup>)");
    ASSERT_TRUE(map);
    const ObjectGroup& things = *map->object_group("things");
    // A point flips to 60 - 10 = 50; the box also loses its height, 60 - 10 - 30 = 20, to give its
    // lower edge.
    EXPECT_EQ(things.find("point")->position, Vec2(5, 50));
    EXPECT_EQ(things.find("box")->position, Vec2(5, 20));
    EXPECT_EQ(things.find("ghost"), nullptr);

    // A tile object's y marks its bottom edge, so both start at 0. The gid 2147483653 is 2^31 + 5:
    // tile 5 with the bit for a horizontal flip, which puts blue on the left.
    EXPECT_EQ(color_at({40, 80}), red);
    EXPECT_EQ(color_at({40, 20}), blue) << "the mirrored one lies on top";
    EXPECT_EQ(color_at({330, 45}), blue);
}

TEST_F(TileMaps, AMalformedMapIsReportedAndNotLoaded)
{
    // Among these are three tiles for six cells, a gid that no set holds, and a tile width of
    // zero.
    for (const char* layers : {
             "<layer>",
             "<layer/>",
             R"(<layer><data encoding="csv">1,1,1</data></layer>)",
             R"(<layer><data encoding="csv">1,1,1,1,1,9</data></layer>)",
             R"(<layer><data encoding="csv">1,1,1,1,1,-1</data></layer>)",
             R"(<layer><data encoding="base64">AAAA</data></layer>)",
             R"(<objectgroup><object x="1e99"/></objectgroup>)",
             R"(<tileset firstgid="9" tilewidth="0" tileheight="20"><image source="pair.png"/></tileset>)",
         }) {
        EXPECT_EQ(load(layers), nullptr) << layers;
        EXPECT_EQ(take_faults(), 1) << layers;
    }
}

TEST_F(TileMaps, EveryChapterMapLoadsWithItsThirteenPlaces)
{
    for (int chapter = 1; chapter <= 8; ++chapter) {
        const auto map = TileMap::load("map2/t_" + std::to_string(chapter) + ".tmx");
        ASSERT_TRUE(map && map->object_group("button")) << chapter;
        for (int place = 1; place <= 13; ++place) {
            const MapObject* object = map->object_group("button")->find(std::to_string(place));
            EXPECT_TRUE(object && map->contains(object->position)) << chapter << ", " << place;
        }
    }
}

} // namespace
} // namespace engine
