// A world object that is drawn by a skeleton.
#pragma once

#include "action_scene/world/world_object.h"
#include "engine/animation/skeleton.h"

namespace bw {

class Armature : public WorldObject {
public:
    // Builds the skeleton "armature/NAME.ExportJson".
    void create(const std::string& name);

    void take_props(const EntityProps& props) override;
    void on_leave_world() override;
    void set_position(Vec2 position) override;

    const engine::SkeletonPtr& get_real_armature() const { return m_armature; }
    // The current skeleton is forgotten, but stays where it is.
    void set_armature(engine::SkeletonPtr skeleton);

    // The skeleton's file says whether the movement loops.
    void play_animation(const std::string& name);

    std::string m_armature_type;
    // The name that a skeletal type gives to create when it enters the world.
    std::string armaturefile;

private:
    engine::SkeletonPtr m_armature;
};

using ArmaturePtr = std::shared_ptr<Armature>;

} // namespace bw
