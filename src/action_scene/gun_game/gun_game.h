// What guns, bullets and fortresses need of the game that they play in, which its owner hands in before creating any.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class GunController {
public:
    virtual ~GunController() = default;

    // The level in play.
    virtual int getFubenID() const = 0;
    virtual int getHoldingGunType() const = 0;
    // Its third number is the upgrade level of the pack, and its fourth that of the damage.
    virtual std::vector<double> getGunData(const std::string& gun_type) const = 0;
    // Whether that type has unlimited bullets.
    virtual bool getGunIsBigPower(int gun_type) const = 0;
};

// Besides, a level aims the guns, keeps their packs and stops the bullets that hit.
class GunLevelController {
public:
    virtual ~GunLevelController() = default;

    // The fortress's hit points, in per cent.
    virtual double getharmfubenHp() const = 0;
    virtual void updatabulletPackLable(std::optional<int> pack, std::optional<int> reserve) = 0;
};

struct PaoConfig {
    // The bullets in a pack, the gun's hit points and its reserve.
    int paoNum;
    int paoBlood;
    int paoMaxNum;
    // The type of its bullets and the model of its flash.
    int paoBullet;
    std::string paoLight;
    // The length of its barrel.
    double size;
};

struct BulletConfig {
    double harm;
    double wallop;
    double harmsize;
    double speed;
    std::string model;
};

// Each maps an upgrade level to its bonus.
struct GunUpgrades {
    std::map<int, double> harmUp;
    std::map<int, double> bulletPackUp;
    std::map<int, double> bulletPackChangetimeUp;
};

struct GunGame {
    static constexpr int endless_level = 999;

    // For the rest of the run, or until the next.
    static void install(GunGame game);
    // A fault when none is installed.
    static const GunGame& current();

    // The one of the two that runs the level of that id.
    GunLevelController& level(int id) const;

    std::shared_ptr<GunController> controller;
    std::shared_ptr<GunLevelController> limitlessfuben;
    std::shared_ptr<GunLevelController> gunGamefuben;
    // By gun type, bullet type and gun type.
    std::map<int, PaoConfig> paoConfigs;
    std::map<int, BulletConfig> bulletConfigs;
    std::map<int, GunUpgrades> data_gunLevels;
};

} // namespace bw
