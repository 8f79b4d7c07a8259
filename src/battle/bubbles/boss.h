// The boss of a level: it sits in a cell of the top row, spits bubbles, and loses a life to every direct hit.
#pragma once

#include "battle/rules/grid.h"
#include "levels/battle_config.h"
#include "shell/engine_names.h"
#include "shell/timer.h"

#include <string>
#include <vector>

namespace bw {

class hitchball;

class boss {
public:
    void set_data(const BossConfig& record);
    // The key of its picture.
    std::string getface() const { return "boss" + std::to_string(index_); }
    int get_life() const { return life_; }

    // Takes the cell as its body and starts spitting.
    void set_ball(hitchball& cell);
    // Builds the life bar on the layer's top picture.
    void set_bosslife(Node& top_picture);

    // Stops the spitting, or starts it with a full period. A wobble goes on.
    void pause(bool paused);
    // The last hit ends the turn at once; any other when the wobble is over.
    void on_hit();
    void on_remove();

private:
    void act();
    void begin_wobble();
    void hitme();
    void end_wobble();
    void hitspitball();
    void spitball();
    void spit_at(std::optional<Point> target);

    int life_ = 0;
    int index_ = 0;
    hitchball* ball_ = nullptr;
    std::vector<SpritePtr> bloodimg_;
    bool wobbling_ = false;
    int swings_ = 0;
    // Degrees per step.
    float turn_ = 4;
    timer balltime_;
    timer hittimer_;
};

} // namespace bw
