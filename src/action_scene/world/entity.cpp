/*
 * Keeps a model in step with its world object: a new model takes over the parent and position, and
 * later moves are passed on. Without a model the position is still kept.
 */
#include "action_scene/world/entity.h"

namespace bw {

void Entity::take_props(const EntityProps& props)
{
    WorldObject::take_props(props);
    if (!props.model.empty())
        model = props.model;
}

void Entity::on_leave_world()
{
    WorldObject::on_leave_world();
    if (m_model)
        m_model->remove_sprite();
    set_model(nullptr);
}

void Entity::set_position(Vec2 position)
{
    WorldObject::set_position(position);
    if (m_model)
        m_model->set_position(position);
}

void Entity::set_model(std::unique_ptr<Model> new_model)
{
    m_model = std::move(new_model);
    if (!m_model)
        return;
    m_model->set_parent(get_parent());
    m_model->set_position(get_position());
}

void Entity::play_animation(const std::string& action, bool once, Callback callback)
{
    // Without a model the callback is dropped uncalled, so nothing should depend on it.
    if (m_model)
        m_model->play(action, once, std::move(callback));
}

} // namespace bw
