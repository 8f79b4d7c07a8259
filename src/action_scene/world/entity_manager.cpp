/*
 * Gives static access to two registries, one of entities and one of armatures, held together in
 * the run state with their own types, objects, player and last id. Creation takes the next id or
 * one from the caller, and both ways end in the registry's create. Loops that may change the
 * entities walk a copy of the map, while lookups and the circle search read the live one.
 */
#include "action_scene/world/entity_manager.h"

#include "action_scene/geometry/gameutils.h"
#include "action_scene/object_types.h"
#include "engine/core/run_state.h"

namespace bw {
namespace {

struct Registries {
    ObjectRegistry<Entity, &Entity::m_entity_type> entity{.types = entity_types()};
    ObjectRegistry<Armature, &Armature::m_armature_type> armature{.types = armature_types()};
};

Registries& registries()
{
    return engine::run_state<Registries>();
}

// For loops whose body may create or destroy entities.
std::map<int, EntityPtr> copy_of_entities()
{
    // The copied pointers keep entities alive during the loop. One destroyed meanwhile is still
    // visited, and one created meanwhile waits for the next pass.
    return registries().entity.objects;
}

} // namespace

void EntityManager::init()
{
    registries().entity.init();
}

void EntityManager::define_type(const std::string& type, std::function<EntityPtr()> make)
{
    // A type of the same name is replaced.
    registries().entity.types[type] = std::move(make);
}

std::optional<int> EntityManager::create_entity(const std::string& type, const EntityProps& props)
{
    // The counter is raised before the attempt, whether or not an entity comes of it.
    return create_entity_by_id(++registries().entity.last_id, type, props);
}

std::optional<int> EntityManager::create_entity_by_id(int id, const std::string& type, const EntityProps& props)
{
    return registries().entity.create(id, type, props);
}

void EntityManager::destroy_entity(int id)
{
    registries().entity.destroy(id);
}

void EntityManager::destroy_all_entity()
{
    for (const auto& [id, entity] : copy_of_entities())
        destroy_entity(id);
}

const std::map<int, EntityPtr>& EntityManager::entities()
{
    // This is the live map, so a caller must not create or destroy entities while looping over it.
    return registries().entity.objects;
}

EntityPtr EntityManager::get_entity(int id)
{
    return registries().entity.find(id);
}

void EntityManager::set_player(EntityPtr entity)
{
    registries().entity.player = std::move(entity);
}

EntityPtr EntityManager::get_player()
{
    return registries().entity.player;
}

void EntityManager::update()
{
    for (const auto& [id, entity] : copy_of_entities()) {
        // Other types get no tick from here, even if they override update.
        if (entity->m_entity_type == "Monster")
            entity->update();
    }
}

std::vector<int> EntityManager::get_targetid_in_circle(Vec2 centre, double radius)
{
    const EntityPtr player = get_player();
    // The player is needed because the search leaves it out by its id.
    engine::require(player != nullptr, "there is no player");
    std::vector<int> ids;
    // The body only reads, so no copy is needed. The ids come out in ascending order, as the map
    // is sorted by them.
    for (const auto& [id, entity] : entities()) {
        if (id != player->m_id && gameutils::is_point_in_circle(entity->get_position(), centre, radius))
            ids.push_back(id);
    }
    return ids;
}

void ArmatureManager::init()
{
    registries().armature.init();
}

void ArmatureManager::define_type(const std::string& type, std::function<ArmaturePtr()> make)
{
    registries().armature.types[type] = std::move(make);
}

std::optional<int> ArmatureManager::create_armature(const std::string& type, const EntityProps& props)
{
    // Armatures count their ids apart from entities, so one of each may share a number.
    return create_armature_by_id(++registries().armature.last_id, type, props);
}

std::optional<int> ArmatureManager::create_armature_by_id(int id, const std::string& type, const EntityProps& props)
{
    return registries().armature.create(id, type, props);
}

void ArmatureManager::destroy_armature(int id)
{
    registries().armature.destroy(id);
}

const std::map<int, ArmaturePtr>& ArmatureManager::armatures()
{
    return registries().armature.objects;
}

ArmaturePtr ArmatureManager::player()
{
    return registries().armature.player;
}

} // namespace bw
