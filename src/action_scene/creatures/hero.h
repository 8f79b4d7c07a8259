// What the spells, their menu and the change of map need of the player. A game derives its own type from it.
#pragma once

#include "action_scene/creatures/mobile_creature.h"
#include "action_scene/world/entity_manager.h"
#include "engine/core/fault.h"

namespace bw {

enum class career_type { CAREER_ZHANSHI = 1, CAREER_FASHI, CAREER_GONGSHOU };

class Hero : public MobileCreature {
public:
    // The registry's player; a fault when that is no hero.
    static std::shared_ptr<Hero> player()
    {
        auto hero = std::dynamic_pointer_cast<Hero>(EntityManager::get_player());
        engine::require(hero != nullptr, "the player is no hero");
        return hero;
    }

    // Builds the model of the current career.
    virtual void set_avatar_model() = 0;

    career_type career = career_type::CAREER_ZHANSHI;
    std::optional<int> prepare_skill;
    int map_id = 0;
    // The blow of the combo that comes next.
    int attack_step = 1;
    // Where the last plain lunge went.
    float m_nextx = 0;
    float m_nexty = 0;
    // For the type "PlayerAvatar": stopping ends a roll, and does not break into a combo.
    bool is_rolling = false;
    bool in_lianji = false;
};

} // namespace bw
