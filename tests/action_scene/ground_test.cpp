/*
 * Covers the ground under the action: which tiles block, how the camera follows, moves and shakes,
 * and which terrain chunks are loaded for the view. The map, camera, layers and space are reached
 * through static managers, so the tests set them up first and then advance frames. The camera ties
 * the parts together, since its position and offset decide which chunks are wanted and how window
 * points map to the world.
 */
#include "action_scene/ground/space_manager.h"
#include "action_scene/world/camera.h"
#include "action_scene/world_test.h"

namespace bw {
namespace {

using Map = WorldTest;

TEST_F(Map, OnlyCollidableTilesAndTheOutsideAreBlocked)
{
    std::vector<std::string> rows(20, "..........");
    rows[3] = "..#t......";
    // Ten columns and twenty rows of 32 make a map of 320 by 640. Row 3 holds a blocking tile in
    // column 2 and a tile that does not block in column 3.
    load_map(rows, 32);
    EXPECT_EQ(MapManager::get_blockmap().size(), 20);
    EXPECT_THAT(MapManager::get_blockmap()[3], testing::ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(MapManager::tileCoordForPosition({319, 1}), TileCoord(9, 19));
    // Rows count from the top while y points up, so the top left corner of tile (2, 3) is at x = 2
    // * 32 = 64 and y = (20 - 3) * 32 = 544.
    EXPECT_EQ(MapManager::PositionFortileCoord({2, 3}), Vec2(64, 544));
    // A tile owns its left and top edges, not its right and bottom ones. So (64, 544) is in the
    // blocked tile, while x = 320 and y = 0 are already outside the map.
    for (const Vec2 point : {Vec2{64, 544}, {320, 100}, {100, 0}, {-0.5, 9}, {9, 640.5}})
        EXPECT_TRUE(MapManager::isInTheBarrier(point)) << point.x << ", " << point.y;
    // At y = 545 the row above begins, and at x = 96 the next column. A height of 1e-20 vanishes
    // when subtracted from 640, yet the point must still count as being in the bottom row.
    for (const Vec2 point : {Vec2{64, 545}, {96, 544}, {0, 640}, {319.9, 1e-20}})
        EXPECT_FALSE(MapManager::isInTheBarrier(point)) << point.x << ", " << point.y;

    MapManager::destroy_map();
    EXPECT_TRUE(LayerManager::get_layer_model()->children().empty());
}

TEST_F(Map, WhatIsMissingIsNamedAndBlocksNothing)
{
    MapManager::init(scene(), "nowhere");
    EXPECT_TRUE(log.contains("nowhere.tmx"));
    // With no map loaded even a point outside blocks nothing, unlike with a loaded map.
    EXPECT_FALSE(MapManager::isInTheBarrier({-5, -5}));

    // A readable map with a size but no layers; the log must name what it lacks.
    write_asset("CUI/map/A_barrier.tmx",
                R"(<map orientation="orthogonal" width="2" height="2" tilewidth="9" tileheight="9"/>)");
    MapManager::init(scene(), "A");
    EXPECT_TRUE(log.contains("Mata"));
    EXPECT_FALSE(MapManager::isInTheBarrier({5, 5}));
    EXPECT_EQ(take_faults(), 2);
}

class View : public WorldTest {
protected:
    // The camera member is built before this body runs, so it already exists when it is made the
    // current one.
    View() { CameraManager::set_current_camera(camera); }

    CameraPtr camera = CameraManager::create_camera();
    EntityPtr target = create("Creature", {0, 0});
};

TEST_F(View, TheCameraRestsEasesOrJumpsWithinItsBounds)
{
    camera->set_min_max_xy({400, 240}, {980, 760});
    camera->set_target(target);
    // Seen from (400, 240): a target 50 to the right or 30 up leaves the camera at rest, one 100
    // to the right draws it 10.5 closer, and one 600 to the right makes it jump to 30 short of the
    // target. The last two cases end on the bounds.
    const std::pair<Vec2, Vec2> cases[] = {
        {{450, 240}, {400, 240}},   {{500, 240}, {410.5, 240}}, {{1000, 240}, {970, 240}}, {{400, 270}, {400, 240}},
        {{400, 300}, {400, 247.5}}, {{100, 100}, {400, 240}},   {{2000, 2000}, {980, 760}}};
    for (const auto& [place, expected] : cases) {
        // An update moves the camera from where it stands, so each case has to start from the same
        // place.
        camera->set_position({400, 240});
        target->set_position(place);
        camera->update();
        EXPECT_THAT(camera->get_position(), IsNear(expected.x, expected.y));
    }
}

TEST_F(View, AMoveEndsWithinAStepOfItsGoal)
{
    camera->set_position({100, 100});
    camera->m_move_target = {125, 100};
    camera->m_move_speed = 10;
    // Two updates reach 120. The 5 that remain are less than a step of 10, so the move ends there
    // without snapping to 125, and the later updates change nothing.
    for (int update = 0; update < 4; ++update)
        camera->update();
    EXPECT_THAT(camera->get_position(), IsNear(120, 100));
    EXPECT_EQ(camera->m_move_speed, 0);
}

TEST_F(View, OnlyANewTargetEndsAMove)
{
    camera->m_move_speed = 10;
    // Clearing the target must leave a running move alone.
    camera->set_target(nullptr);
    EXPECT_EQ(camera->m_move_speed, 10);
    camera->set_target(target);
    EXPECT_EQ(camera->m_move_speed, 0);
}

TEST_F(View, AShakeFlipsFadesAndShiftsTheView)
{
    camera->set_position(screen_centre);
    // Each third update turns the offset round and takes 5 percent off: 8 becomes -7.6, then 7.22.
    // The shake lasts ten updates, so the tenth value stays instead of returning to zero.
    camera->shake({0, 8}, 3, 0.05f, 10);
    for (const double y : {-7.6, -7.6, -7.6, 7.22, 7.22, 7.22, -6.859, -6.859, -6.859, 6.516, 6.516, 6.516, 6.516}) {
        camera->update();
        EXPECT_THAT(camera->get_offset(), IsNear(0, y));
    }
    // The remaining offset of 6.516 is added before rounding, which gives 7, and 640.5 rounds up
    // to 641.
    EXPECT_EQ(win_xy_2_position({640.5, 0}), Vec2(641, 7));
}

TEST(Chunks, CoverTheViewWithASpareColumnAndRow)
{
    // The view spans 0 to 800 by 0 to 480. Columns 0 to 4 and rows 23 down to 21 make 5 * 3 = 15
    // chunks.
    const auto chunks = wanted_chunks(space_zhucheng, {400, 240}, {800, 480});
    EXPECT_EQ(chunks.size(), 15);
    EXPECT_EQ(chunks.front(), TileCoord(0, 23));
    EXPECT_EQ(chunks.back(), TileCoord(4, 21));
}

TEST_F(View, ASpaceFillsAChunkAFrameAndDropsWhatTheViewLeaves)
{
    const NodePtr root = LayerManager::get_layer_terrain();
    const auto loaded = [&] { return root->children().at(0)->children().size(); };
    const Color bare = color_at({1, 1});
    SpaceManager::init(root);
    camera->set_target(target);
    for (const int map_id : {1, 2}) {
        SpaceManager::set_space(map_id);
        step(3);
        // For the second map this also shows that the chunks of the first are gone: the count
        // starts from nothing again.
        EXPECT_EQ(loaded(), 3);
        step(30);
        EXPECT_EQ(loaded(), 24);
        EXPECT_NE(color_at({1, 1}), bare);
        EXPECT_NE(color_at({639, 1135}), bare);
    }

    // No picture is baked for so far out, and each chunk that lacks one is reported once.
    target->set_position({9000, 9000});
    step();
    EXPECT_EQ(loaded(), 1);
    // The target stands at 9000, but the camera stops at its bounds: the screen's top right corner
    // shows (6241, 6000).
    EXPECT_EQ(LayerManager::get_layer_world()->to_screen({6241, 6000}), Vec2(640, 1136));
    step(60);
    EXPECT_EQ(take_faults(), loaded());
}

TEST_F(View, ThePlayersMapBoundsTheCamera)
{
    SpaceManager::init(LayerManager::get_layer_terrain());
    EXPECT_THROW(SpaceManager::on_player_change_map(), engine::Fault) << "the player is no hero yet";
    const auto hero = create<Hero>("PlayerAvatar", {9000, 9000});
    EntityManager::set_player(hero);
    hero->map_id = 1;
    SpaceManager::on_player_change_map();
    camera->set_target(hero);
    camera->update();
    // The view's top right corner stops at (3500, 3500), so the camera's centre stays half a
    // screen inside. One update is enough, as a target this far off makes the camera jump.
    EXPECT_EQ(camera->get_position(), Vec2(3500, 3500) - screen_centre);
}

} // namespace
} // namespace bw
