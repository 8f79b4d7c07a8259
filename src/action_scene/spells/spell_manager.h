// The attacks of a hero. Their damage is only shown: no hit points change here.
#pragma once

#include "action_scene/creatures/hero.h"

namespace bw {

enum class hitback_type { HIT_NONE, HIT_BACK, HIT_FLY };

// A mobile creature that also derives from this is knocked back by blows; any other target only shows the damage.
class SpellTarget {
public:
    virtual ~SpellTarget() = default;

    virtual void play_beattack_effect() = 0;
    // Away from `from`, along an angle in radians. A blow that changes the creature's m_speed has done so already.
    virtual void hit_back(Vec2 from, double distance, double angle, bool fly) = 0;
};

class SpellManager {
public:
    // Those that name no entity are skipped.
    using TargetIds = std::vector<int>;

    static void init() {}
    static void play_skill_music(int step);

    // Plays the next of the combo's three blows. The first and the third shake the current camera.
    static void get_step_attack(Hero& caster);
    // The combo attacks, whose third blow is harder: a lunge with and without a slash, a fan of balls and of arrows.
    static void do_attack_pos_fs(Hero& caster, Vec2 point, const TargetIds& targets);
    static void do_attack_pos(Hero& caster, Vec2 point, const TargetIds& targets);
    static void do_attack_bullet_fs(Hero& caster, Vec2 point, double speed, const TargetIds& targets);
    static void do_attack_bullet(Hero& caster, Vec2 point, double speed, const TargetIds& targets);

    // Throws a ball.
    static void do_cast_spell(MobileCreature& caster, const Entity& target);
    static void do_attack_firerain(MobileCreature& caster, Vec2 point, const TargetIds& targets);
    static void do_attack_fireball(MobileCreature& caster, Vec2 point);
    static void do_attack_firebird(MobileCreature& caster, Vec2 point);
};

} // namespace bw
