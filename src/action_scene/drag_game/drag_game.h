// What the girls and boys need of the game that they play in, which its owner hands in before creating any.
#pragma once

#include "engine/core/geometry.h"

#include <map>
#include <memory>
#include <vector>

namespace bw {

class Boy;
class Monster;

// It is told who enters and leaves the world.
class DragController {
public:
    virtual ~DragController() = default;

    // The level in play.
    virtual int getFubenID() const = 0;
    virtual void addGirl(const std::shared_ptr<Monster>& girl) = 0;
    virtual void removeGirl(const std::shared_ptr<Monster>& girl) = 0;
    virtual void addBoy(const std::shared_ptr<Boy>& boy) = 0;
    virtual void removeBoy(const std::shared_ptr<Boy>& boy) = 0;
    virtual std::vector<std::shared_ptr<Monster>> getGirlList() const = 0;
};

class GamePlayer {
public:
    virtual ~GamePlayer() = default;

    virtual int getLife() const = 0;
    virtual void setLife(int life) = 0;
    // The multiplier, which a scoring drop raises and a lost girl lowers.
    virtual int getX() const = 0;
    virtual void setX(int multiplier) = 0;
    virtual void addScore(int count, double multiple) = 0;
};

struct DragLevel {
    // Where boys carry girls off to. A level with boys needs one at least.
    std::vector<engine::Vec2> leavePoint;
};

struct JingConfig {
    double speed;
};

struct DragGame {
    // For the rest of the run, or until the next.
    static void install(DragGame game);
    // A fault when none is installed.
    static const DragGame& current();

    std::shared_ptr<DragController> controller;
    std::shared_ptr<GamePlayer> player;
    // By level id.
    std::map<int, DragLevel> data_fubenConfigs;
    // By creature type: 1 for girls and 3 for boys.
    std::map<int, JingConfig> jingConfigs;
};

} // namespace bw
