// The entity types that are drawn by skeletons: their common base, and a boss that stands.
#pragma once

#include "action_scene/world/armature.h"

namespace bw {

class ArmatureCreature : public Armature {};

class BoosMonster final : public ArmatureCreature {
public:
    void on_enter_world() override
    {
        ArmatureCreature::on_enter_world();
        create(armaturefile);
        play_animation("stand");
    }
};

} // namespace bw
