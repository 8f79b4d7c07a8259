// The registries of entities and of armatures. Each counts its own ids, and takes its first object for the player.
#pragma once

#include "action_scene/world/armature.h"
#include "action_scene/world/entity.h"

#include <map>
#include <vector>

namespace bw {

class EntityManager {
public:
    static void init();
    // Adds a type of the owner's to those of object_types.cpp.
    static void define_type(const std::string& type, std::function<EntityPtr()> make);

    // Both give nothing when the id is taken. An unknown type is a fault. The first spends its id in any case.
    static std::optional<int> create_entity(const std::string& type, const EntityProps& props);
    static std::optional<int> create_entity_by_id(int id, const std::string& type, const EntityProps& props);
    static void destroy_entity(int id);
    static void destroy_all_entity();

    static const std::map<int, EntityPtr>& entities();
    static EntityPtr get_entity(int id);
    // The player stays the player when it is destroyed.
    static void set_player(EntityPtr entity);
    static EntityPtr get_player();

    // Ticks the entities of the type "Monster".
    static void update();
    // All but the player, which must exist.
    static std::vector<int> get_targetid_in_circle(Vec2 centre, double radius);
};

class ArmatureManager {
public:
    static void init();
    static void define_type(const std::string& type, std::function<ArmaturePtr()> make);

    static std::optional<int> create_armature(const std::string& type, const EntityProps& props);
    static std::optional<int> create_armature_by_id(int id, const std::string& type, const EntityProps& props);
    static void destroy_armature(int id);

    static const std::map<int, ArmaturePtr>& armatures();
    static ArmaturePtr player();
};

} // namespace bw
