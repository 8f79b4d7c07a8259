/*
 * Pairs type names with functions that make a default-constructed object of that type. Nothing is
 * built until an entry is called.
 */
#include "action_scene/object_types.h"

#include "action_scene/creatures/boos_monster.h"
#include "action_scene/drag_game/boy.h"
#include "action_scene/drag_game/monster.h"
#include "action_scene/gun_game/fortress.h"
#include "action_scene/gun_game/gun.h"

namespace bw {
namespace {

// Objects must be owned by a shared_ptr from the start, since pieces such as guns take shared
// pointers to themselves.
template <class Kind>
std::shared_ptr<Kind> make()
{
    return std::make_shared<Kind>();
}

} // namespace

ObjectTypes<Entity> entity_types()
{
    // The names are looked up as strings: gun::setType asks for "bullet", so renaming that entry
    // alone would break it.
    return {
        {"Creature", make<Creature>},             //
        {"MobileCreature", make<MobileCreature>}, //
        {"Monster", make<Monster>},               //
        {"Boy", make<Boy>},                       //
        {"gun", make<gun>},                       //
        {"bullet", make<bullet>},                 //
        {"fortress", make<fortress>},             //
    };
}

ObjectTypes<Armature> armature_types()
{
    return {{"ArmatureCreature", make<ArmatureCreature>}, {"BoosMonster", make<BoosMonster>}};
}

} // namespace bw
