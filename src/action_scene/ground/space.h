// A large background cut into chunks, of which only those around the camera's view are loaded.
#pragma once

#include "action_scene/geometry/tile_coord.h"
#include "shell/engine_names.h"

#include <map>
#include <string_view>

namespace bw {

struct SpaceSetting {
    // The chunk in column c and row r, from the top, is "spaces/RESNAME/RESNAME_c_r.FILETYPE".
    std::string_view resname;
    std::string_view filetype;
    int width;
    int height;
    int chunkw;
    int chunkh;
    // The numbers of columns and rows.
    int spacecw;
    int spacech;
};

inline constexpr SpaceSetting space_59700{"59700", "jpg", 3500, 3500, 256, 256, 13, 13};
inline constexpr SpaceSetting space_zhucheng{"zhucheng", "jpg", 6241, 6000, 256, 256, 25, 24};

// The chunks under a view, with a spare column on the right and a spare row above.
std::vector<TileCoord> wanted_chunks(const SpaceSetting& setting, Vec2 view_centre, Size view);

class Space {
public:
    Space(Node& parent, const SpaceSetting& setting);

    // Drops the chunks that the current camera has left, and loads one at most, since each is a picture to decode.
    void update();
    void destroy();

private:
    void load_chunk(TileCoord chunk);

    SpaceSetting m_setting;
    OwnedNode<> m_space_sprite;
    std::map<int, OwnedNode<Sprite>> m_chunks;
    Vec2 m_cur_cam_center = screen_centre;
};

} // namespace bw
