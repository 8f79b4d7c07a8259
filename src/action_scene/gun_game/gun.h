// A gun that fires one of its ten bullets along its aim every half second, and takes stopped ones back.
#pragma once

#include "action_scene/gun_game/bullet.h"
#include "shell/game_listener.h"

#include <deque>

namespace bw {

class gun final : public GunGamePiece {
public:
    // In degrees, anticlockwise from the x axis, as changeDir takes them.
    static double cal_direction(Vec2 from, Vec2 to) { return get_direction_by_xy(to.x - from.x, to.y - from.y); }
    static double get_direction_by_xy(double dx, double dy);

    void on_enter_world() override;
    // Its bullets, the two signs and the listener go with it.
    void on_leave_world() override;

    // Arms it. That must be done before its first shot.
    void setType(int type);
    std::optional<int> getType() const { return guntype; }
    void changeDir(double degrees);
    void face_target(Vec2 target) { changeDir(cal_direction(get_position(), target)); }

    // A shot. With an empty pool only its flash shows.
    void Update() override;
    // The first of the pool, made visible; null when that is empty.
    BulletPtr getbullet();
    void recover(const BulletPtr& spent);
    const std::deque<BulletPtr>& idle_bullets() const { return m_bullet; }
    const std::vector<BulletPtr>& flying_bullets() const { return usingbullet; }

    void update_animation() override;
    void attack_cb_fun();

    // The counts are for the level to show; they do not limit the shots.
    std::optional<int> getbulletPack() const { return bulletPack; }
    void setAllbulletNum(int number) { AllbulletNum = number; }
    std::optional<int> getAllbulletNum() const;
    // Empties the pack into the reserve.
    void reloadFun();
    // Hides both signs and has the level show the counts.
    void setIsUsing(bool in_use);

    // In degrees, clockwise from straight up.
    double gunDir = 160;
    int gunBlood = 100;
    bool isUsing = false;

    // The level sets these. `fightgun` keeps the gun in its attack state after a shot.
    std::optional<int> PackBulletNum;
    bool fightgun = false;
    OwnedNode<> bulletPackChangetimeing;
    OwnedNode<> reload;
    std::shared_ptr<Listener> touch;

private:
    int level_id_ = 0;
    std::optional<int> guntype;
    std::optional<PaoConfig> gunCfg;
    std::optional<int> bulletPack;
    std::optional<int> AllbulletNum;
    std::deque<BulletPtr> m_bullet;
    std::vector<BulletPtr> usingbullet;
};

} // namespace bw
