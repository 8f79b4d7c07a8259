// A node that draws what a Box2D world holds.
#pragma once

#include "engine/scene/node.h"

class b2World;

namespace engine {

// The world must outlast the node's time in the scene.
NodePtr make_debug_view(b2World& world);

} // namespace engine
