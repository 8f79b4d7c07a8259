// The current chunked background, and the frame tick of an action scene that has one.
#pragma once

#include "action_scene/ground/space.h"

namespace bw {

class SpaceManager {
public:
    // From now on, each step with a space updates the camera, scrolls the world layer to it, and updates the space
    // and the entities.
    static void init(NodePtr root);
    static void _update();

    // Map 1 is "59700" and any other "zhucheng". Keeps the current camera's view inside it.
    static void set_space(int map_id);
    // The player must be a Hero.
    static void on_player_change_map();
};

} // namespace bw
