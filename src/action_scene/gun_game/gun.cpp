/*
 * Fires on a timer from a pool of bullets made in advance. setType fills the pool; each tick then
 * takes back one stopped bullet, plays the attack and the flash, and launches the first idle
 * bullet, if there is one. A bullet moves from the idle queue to the flying list and back, and
 * leaves the world with its gun. The bullet counts are kept apart from this and do not hold back a
 * shot.
 */
#include "action_scene/gun_game/gun.h"

#include "action_scene/geometry/gameutils.h"
#include "action_scene/play_effect.h"
#include "action_scene/world/entity_manager.h"
#include "engine/core/fault.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr double seconds_between_shots = 0.5;
constexpr double first_aim = 60;
constexpr int pool_size = 10;
constexpr Vec2 store_place{640, 50};
// What the reserve of a gun with unlimited bullets reads.
constexpr int unlimited = 8888;

} // namespace

double gun::get_direction_by_xy(double dx, double dy)
{
    return gameutils::radian_to_angle(std::atan2(dy, dx));
}

void gun::on_enter_world()
{
    GunGamePiece::on_enter_world();
    start_ticking(seconds_between_shots);
    // Read once, on entering; setIsUsing reports to this level from then on.
    level_id_ = GunGame::current().controller->getFubenID();
    changeDir(first_aim);
}

void gun::on_leave_world()
{
    GunGamePiece::on_leave_world();
    bulletPackChangetimeing.reset();
    reload.reset();
    // The lists are emptied before their bullets leave, so the gun no longer holds a bullet that
    // is out of the world.
    for (const BulletPtr& idle : std::exchange(m_bullet, {}))
        idle->on_leave_world();
    for (const BulletPtr& flying : std::exchange(usingbullet, {}))
        flying->on_leave_world();
    if (touch)
        GameListener::remove_listener(MAIN_EVENT_MODEL_LAYER, SUB_EVENT_TOUCH, *touch);
}

// Each call adds another ten bullets to the pool. The gun's type must have a record, and so must
// its bullet type, or at() throws.
void gun::setType(int type)
{
    const GunGame& game = GunGame::current();
    gunCfg = game.paoConfigs.at(type);
    guntype = type;
    bulletPack = gunCfg->paoNum;
    gunBlood = gunCfg->paoBlood;
    AllbulletNum = gunCfg->paoMaxNum;

    const EntityProps props{.model = game.bulletConfigs.at(gunCfg->paoBullet).model};
    for (int made = 0; made < pool_size; ++made) {
        const int id = EntityManager::create_entity("bullet", props).value();
        const auto fresh = std::static_pointer_cast<bullet>(EntityManager::get_entity(id));
        // The speed bonus is fixed here, by the gun held at this moment, while run() reckons the
        // harm anew for each flight.
        fresh->setTypeID(gunCfg->paoBullet);
        fresh->set_position(store_place);
        recover(fresh);
    }
}

void gun::changeDir(double degrees)
{
    // Turns an anticlockwise angle from the x axis into a clockwise one from straight up: 60
    // becomes 30. Update undoes this with 90 - gunDir to place the muzzle.
    gunDir = 90 - degrees;
    turn_sprite(static_cast<float>(gunDir));
}

void gun::Update()
{
    engine::require(gunCfg.has_value(), "the gun has no type");
    // Done before the shot, so that a gun with an empty pool can fire this bullet at once. One per
    // tick is enough, as a tick launches one at most.
    if (const auto spent = std::ranges::find(usingbullet, true, &bullet::isstop); spent != usingbullet.end()) {
        recover(*spent);
        usingbullet.erase(spent);
    }
    set_state(action_config::STATE_ATTACK);
    const auto rotation = static_cast<float>(gunDir);
    const Vec2 muzzle =
        gameutils::get_fan_center_pos(get_position(), gunCfg->size, gameutils::angle_to_radian(90 - gunDir));
    play_effect_once(gunCfg->paoLight, muzzle, rotation);
    if (const BulletPtr shot = getbullet()) {
        // Position and direction come before run(), which builds the arc from the position and
        // turns the sprite on from its present angle.
        shot->set_position(muzzle);
        shot->setDir(rotation);
        shot->run();
        usingbullet.push_back(shot);
    }
}

BulletPtr gun::getbullet()
{
    // Bullets that left the world by another way are dropped for good, so the front one still has
    // a sprite to show.
    std::erase_if(m_bullet, [](const BulletPtr& idle) { return !idle->in_world(); });
    if (m_bullet.empty())
        return nullptr;
    BulletPtr first = m_bullet.front();
    m_bullet.pop_front();
    first->get_real_sprite()->set_visible(true);
    return first;
}

void gun::recover(const BulletPtr& spent)
{
    // Such a bullet is not pooled, but Update still strikes it from the flying list.
    if (!spent || !spent->in_world())
        return;
    spent->get_real_sprite()->set_visible(false);
    m_bullet.push_back(spent);
}

void gun::update_animation()
{
    // An attack plays once and then calls back, which returns the gun to standing unless
    // `fightgun` is set. Other states loop.
    play_state(action_config::is_attack(m_state), [this] { attack_cb_fun(); });
}

void gun::attack_cb_fun()
{
    if (!fightgun)
        set_state(action_config::STATE_STAND);
}

std::optional<int> gun::getAllbulletNum() const
{
    return guntype && GunGame::current().controller->getGunIsBigPower(*guntype) ? unlimited : AllbulletNum;
}

void gun::reloadFun()
{
    // A missing count is taken as zero: a reserve of 30 and a pack of 12 give 42 and 0.
    AllbulletNum = AllbulletNum.value_or(0) + PackBulletNum.value_or(0);
    PackBulletNum = 0;
}

void gun::setIsUsing(bool in_use)
{
    isUsing = in_use;
    // Either sign may be null, as the level supplies them.
    for (const NodePtr& sign : {bulletPackChangetimeing.ptr(), reload.ptr()}) {
        if (sign)
            sign->set_visible(false);
    }
    GunGame::current().level(level_id_).updatabulletPackLable(PackBulletNum, getAllbulletNum());
}

} // namespace bw
