// The common base of the entity types that are drawn by sprites.
#pragma once

#include "action_scene/world/action_config.h"
#include "action_scene/world/entity.h"

namespace bw {

class Creature : public Entity {};

} // namespace bw
