// A bullet that flies one arc after another until the level stops it.
#pragma once

#include "action_scene/gun_game/piece.h"

namespace bw {

class bullet final : public GunGamePiece {
public:
    bullet();

    // Takes that type's values, with the upgrades of the gun that the player holds.
    void setTypeID(int type);
    int getTypeID() const { return typeID; }
    void setspeed(double value) { speed = value; }
    double getspeed() const { return speed; }
    // In degrees, clockwise.
    void setDir(float degrees);

    void run();
    // Parks it out of sight, for its gun to take back.
    void stop();

    void Update() override {}
    void update_animation() override { play_state(action_config::is_attack(m_state)); }
    void attack_cb_fun() { set_state(fightgun ? action_config::STATE_ATTACK : action_config::STATE_STAND); }

    // For the level: the damage, the knock-back and the radius of the damage.
    double harm = 10;
    double wallop = 10;
    double harmsize = 0;
    float targetDir = 90;
    bool isstop = true;
    bool fightgun = false;

private:
    void reckon_harm_in_play();

    int typeID = 1;
    std::optional<BulletConfig> bulletCfg;
    double speed = 30;
};

using BulletPtr = std::shared_ptr<bullet>;

} // namespace bw
