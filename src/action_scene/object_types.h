// The framework's own types of entity and armature, by the names under which the registries create them.
#pragma once

#include "action_scene/world/armature.h"
#include "action_scene/world/entity.h"
#include "action_scene/world/registry.h"

namespace bw {

ObjectTypes<Entity> entity_types();
ObjectTypes<Armature> armature_types();

} // namespace bw
