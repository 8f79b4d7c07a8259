// What entities and armatures have in common: an id, a place, a parent node and a time in the world.
#pragma once

#include "shell/engine_names.h"
#include "shell/layer_manager.h"

#include <memory>
#include <optional>
#include <string>

namespace bw {

// What a creation may set before the object enters the world. Each type takes a copy of the fields that it has.
struct EntityProps {
    NodePtr parent;
    std::string model;
    std::string armaturefile;
    std::optional<Vec2> m_position;
    std::optional<double> m_speed;
    std::optional<int> typeID;
    std::optional<int> lifeTime;
    std::optional<double> multipleScore;
};

// Always made with std::make_shared, as the registries do. It stays valid after it has left the world.
class WorldObject : public std::enable_shared_from_this<WorldObject> {
public:
    WorldObject() = default;
    virtual ~WorldObject() = default;
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;

    virtual void take_props(const EntityProps& props);
    virtual void on_enter_world() { m_in_world = true; }
    virtual void on_leave_world() { m_in_world = false; }
    bool in_world() const { return m_in_world; }

    const Vec2& get_position() const { return m_position; }
    virtual void set_position(Vec2 position) { m_position = position; }

    // For drawings that are set later; one that is attached stays where it is.
    void set_parent(NodePtr parent) { m_parent = std::move(parent); }
    const NodePtr& get_parent() const { return m_parent; }

    int m_id = 0;

protected:
    template <class Kind>
    std::shared_ptr<Kind> shared_as()
    {
        return std::static_pointer_cast<Kind>(shared_from_this());
    }

private:
    Vec2 m_position{0, 0};
    bool m_in_world = false;
    NodePtr m_parent = LayerManager::get_layer_model();
};

inline void WorldObject::take_props(const EntityProps& props)
{
    m_position = props.m_position.value_or(m_position);
    if (props.parent)
        set_parent(props.parent);
}

} // namespace bw
