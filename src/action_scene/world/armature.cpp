/*
 * Keeps a skeleton in step with its world object, from its creation through each move until it
 * leaves the world. The object also works without a skeleton.
 */
#include "action_scene/world/armature.h"

#include "shell/log.h"

namespace bw {

void Armature::create(const std::string& name)
{
    set_armature(std::make_shared<engine::Skeleton>("armature/" + name + ".ExportJson"));
    m_armature->set_anchor(anchor_centre);
    // set_armature attaches the skeleton but does not place it, so the position is handed over
    // here.
    m_armature->set_position(get_position());
}

void Armature::take_props(const EntityProps& props)
{
    WorldObject::take_props(props);
    // An empty name keeps the one already set.
    if (!props.armaturefile.empty())
        armaturefile = props.armaturefile;
}

void Armature::on_leave_world()
{
    WorldObject::on_leave_world();
    // Dropping the pointer alone would leave the skeleton attached to its parent.
    if (m_armature)
        m_armature->remove_from_parent();
    set_armature(nullptr);
}

void Armature::set_position(Vec2 position)
{
    WorldObject::set_position(position);
    if (m_armature)
        m_armature->set_position(position);
}

void Armature::set_armature(engine::SkeletonPtr skeleton)
{
    m_armature = std::move(skeleton);
    if (m_armature && get_parent())
        get_parent()->add_child(m_armature);
}

void Armature::play_animation(const std::string& name)
{
    if (!m_armature)
        return;
    print(name);
    m_armature->play(name);
}

} // namespace bw
