/*
 * Carries out attacks by setting the caster's state, facing him to the point and starting a
 * picture or a projectile. The four combo attacks go through combo_attack and differ in the action
 * they pass in and in their knocks; the hero's attack_step carries the combo from one call to the
 * next. strike deals the blows of the combos and of the firebird, while the fire rain only shows
 * damage and the fireball finds its targets as it flies.
 */
#include "action_scene/spells/spell_manager.h"

#include "action_scene/geometry/gameutils.h"
#include "action_scene/play_effect.h"
#include "action_scene/pools/pools.h"
#include "action_scene/spells/fire_ball.h"
#include "action_scene/spells/skill_manager.h"
#include "action_scene/world/camera.h"
#include "engine/core/random.h"

namespace bw {
namespace {

using namespace action_config;
using TargetIds = SpellManager::TargetIds;

// What a blow does to a target. One that sets a speed is a hard blow, and may launch the target instead.
struct Knock {
    double distance;
    std::optional<double> speed;
    bool fly = false;
};

struct Combo {
    Knock usual;
    Knock third;
};

constexpr Combo melee{{50}, {100, 1000}};
constexpr Combo ball_fan{{80}, {120, 800}};
constexpr Combo arrow_fan{{40}, {50, 800}};
constexpr Knock firebird_knock{150, 400};
// Replaces the whole of a hard blow's knock, so its own distance and speed no longer count.
constexpr Knock launch{250, 1400, true};
constexpr int launch_per_cent = 30;

constexpr std::string_view combo_states[] = {STATE_ATTACK1, STATE_ATTACK2, STATE_ATTACK3};
constexpr int combo_length = std::size(combo_states);
constexpr int blow_damage = 100;
constexpr int fire_rain_damage = 200;
constexpr double lunge_distance = 54;
constexpr double firebird_radius = 200;
constexpr double throw_delay = 0.3;
constexpr Vec2 slash_height{0, 50};

void take_aim(MobileCreature& caster, std::string_view state, Vec2 point)
{
    caster.set_state(state);
    caster.face_target(point);
}

void strike(const TargetIds& targets, Vec2 from, Vec2 point, const Knock& blow)
{
    for (const int id : targets) {
        const EntityPtr target = EntityManager::get_entity(id);
        if (!target)
            continue;
        // The number is shown before the casts below, so a target that cannot be knocked back
        // still gets it.
        PopDamageManager::play_damage_above(*target, blow_damage);
        // The roll must exceed 100 - 30 = 70 to launch. A blow without a speed stops at the first
        // test and draws no random number.
        const Knock& knock = blow.speed && engine::rng().between(1, 100) > 100 - launch_per_cent ? launch : blow;
        auto* knocked = dynamic_cast<SpellTarget*>(target.get());
        if (!knocked)
            continue;
        if (auto* creature = dynamic_cast<MobileCreature*>(target.get()); creature && knock.speed)
            creature->m_speed = *knock.speed;
        knocked->play_beattack_effect();
        knocked->hit_back(from, knock.distance, gameutils::get_radian(from, point), knock.fly);
    }
}

void combo_attack(Hero& caster, Vec2 point, const TargetIds& targets, const Combo& combo, const Callback& own_action)
{
    // This must come before the choice of knock below, because it sets attack_step.
    SpellManager::get_step_attack(caster);
    caster.face_target(point);
    // The start is read before own_action, which may move the caster, so the knocks are aimed from
    // where he stood.
    const Vec2 from = caster.get_position();
    own_action();
    // attack_step already names the next blow: after blows 1, 2 and 3 it is 2, 3 and 4, and only 4
    // exceeds the combo's length.
    strike(targets, from, point, caster.attack_step > combo_length ? combo.third : combo.usual);
}

Vec2 lunge(Hero& caster, Vec2 point)
{
    const Vec2 end = gameutils::get_point_by_dist(caster.get_position(), point, lunge_distance);
    caster.move(end);
    return end;
}

// The pictures of these effects point upwards.
void play_towards(const std::string& model_name, Vec2 from, Vec2 point)
{
    // A way at 0 degrees turns the picture by 90, and one at 90 degrees leaves it upright.
    const double degrees = 90 - gameutils::radian_to_angle(gameutils::get_radian(from, point));
    play_effect_once(model_name, from + slash_height, static_cast<float>(degrees));
}

} // namespace

void SpellManager::play_skill_music(int step)
{
    SkillManager::play_skill_music(step);
}

void SpellManager::get_step_attack(Hero& caster)
{
    // Values outside 1 to 3 start the combo again, so the 4 left by a third blow becomes 1.
    const int step = caster.attack_step >= 1 && caster.attack_step <= combo_length ? caster.attack_step : 1;
    if (step != 2)
        CameraManager::current().shake({0, 8}, 3, 0.05f, 10);
    play_skill_music(step);
    // The step is stored without wrapping, since combo_attack needs to see the 4.
    caster.attack_step = step + 1;
    caster.set_state(combo_states[step - 1]);
}

void SpellManager::do_attack_pos_fs(Hero& caster, Vec2 point, const TargetIds& targets)
{
    combo_attack(caster, point, targets, melee, [&] {
        lunge(caster, point);
        play_towards("effect3", caster.get_position(), point);
    });
}

void SpellManager::do_attack_pos(Hero& caster, Vec2 point, const TargetIds& targets)
{
    combo_attack(caster, point, targets, melee, [&] {
        // Unlike the attack with a slash, this one also records the end of the lunge on the hero.
        const Vec2 end = lunge(caster, point);
        caster.m_nextx = end.x;
        caster.m_nexty = end.y;
    });
}

void SpellManager::do_attack_bullet_fs(Hero& caster, Vec2 point, double speed, const TargetIds& targets)
{
    combo_attack(caster, point, targets, ball_fan, [&] { BulletBallManager::play_fly_item(caster, point, speed); });
}

void SpellManager::do_attack_bullet(Hero& caster, Vec2 point, double speed, const TargetIds& targets)
{
    combo_attack(caster, point, targets, arrow_fan, [&] { BulletManager::play_fly_item(caster, point, speed); });
}

void SpellManager::do_cast_spell(MobileCreature& caster, const Entity& target)
{
    take_aim(caster, STATE_ATTACK, target.get_position());
    FlyItemManager::play_fly_item(caster, target, throw_delay);
}

void SpellManager::do_attack_firerain(MobileCreature& caster, Vec2 point, const TargetIds& targets)
{
    take_aim(caster, STATE_ATTACK, point);
    SkillManager::play_skill_music();
    play_effect_once("effect2", point);
    for (const int id : targets) {
        if (const EntityPtr target = EntityManager::get_entity(id))
            PopDamageManager::play_damage_above(*target, fire_rain_damage);
    }
}

void SpellManager::do_attack_fireball(MobileCreature& caster, Vec2 point)
{
    take_aim(caster, STATE_ATTACK, point);
    const auto fireball = std::make_shared<FireBall>("effect6");
    // The parent must be set before moveto, which demands one, and the position before the flight
    // starts from it. The local pointer ends with this function; the running action then holds the
    // fireball.
    fireball->set_parent(LayerManager::get_layer_effect());
    fireball->set_position(caster.get_position().x, caster.get_position().y);
    fireball->play(effect_action);
    fireball->moveto(point);
}

void SpellManager::do_attack_firebird(MobileCreature& caster, Vec2 point)
{
    take_aim(caster, STATE_ATTACK1, point);
    const Vec2 from = caster.get_position();
    play_towards("effect1", from, point);
    // The centre lies one radius away from the caster, so the circle covers the ground ahead of
    // him, not around him.
    const Vec2 centre = gameutils::get_point_by_dist(from, point, firebird_radius);
    strike(EntityManager::get_targetid_in_circle(centre, firebird_radius), from, point, firebird_knock);
}

} // namespace bw
