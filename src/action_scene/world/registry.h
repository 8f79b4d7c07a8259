// The rules that the entity and the armature registry share: ids, creation by type name, and the player.
#pragma once

#include "action_scene/world/world_object.h"
#include "engine/core/fault.h"
#include "shell/log.h"

#include <map>

namespace bw {

template <class Kind>
using ObjectFactory = std::function<std::shared_ptr<Kind>()>;
template <class Kind>
using ObjectTypes = std::map<std::string, ObjectFactory<Kind>>;

// The member pointer tells the registry which string of Kind receives the type name.
template <class Kind, std::string Kind::*type_field>
struct ObjectRegistry {
    void init()
    {
        // The types stay, so they need no second definition. The objects are dropped without
        // on_leave_world.
        objects.clear();
        last_id = 0;
        player = nullptr;
    }

    std::optional<int> create(int id, const std::string& type, const EntityProps& props)
    {
        if (objects.contains(id))
            return std::nullopt;
        engine::require(types.contains(type), "no such type of world object: " + type);
        const std::shared_ptr<Kind> object = types.at(type)();
        // Set before the object takes its props and enters, so its own hooks already find it as
        // the player.
        if (!player)
            player = object;
        object->m_id = id;
        (*object).*type_field = type;
        object->take_props(props);
        // Stored before the hook runs, so on_enter_world can look the object up by its id.
        objects[id] = object;
        object->on_enter_world();
        return id;
    }

    void destroy(int id)
    {
        print("1:", id);
        // This copy keeps the object alive through its hook and the erase.
        if (const std::shared_ptr<Kind> object = find(id)) {
            print("2:", id);
            object->on_leave_world();
            objects.erase(id);
        }
    }

    std::shared_ptr<Kind> find(int id) const
    {
        const auto found = objects.find(id);
        return found != objects.end() ? found->second : nullptr;
    }

    ObjectTypes<Kind> types;
    std::map<int, std::shared_ptr<Kind>> objects;
    // create leaves this alone; the caller chooses the id.
    int last_id = 0;
    std::shared_ptr<Kind> player;
};

} // namespace bw
