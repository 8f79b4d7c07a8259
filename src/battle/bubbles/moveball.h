// A bubble that moves every step: a shot on the bubble layer, or the falling debris of a dropped bubble.
#pragma once

#include "battle/bubbles/ball.h"
#include "shell/timer.h"

namespace bw {

class hitchball;

// Speeds are units per step.
class moveball final : public ball {
public:
    void set_speed(double speed) { speed_ = speed; }
    // Whether it bounces off the walls.
    void set_bound(bool bound) { is_bound_ = bound; }
    // Launches a shot. Every shot ends its turn, save one that leaves that to the boss it has hit.
    void go_move_alg(double angle);

    // Makes it debris.
    void set_fallspeed(double speed);
    void go_move();

    bool moving() const { return !t_.isIdle(); }
    void on_remove() override;

private:
    void fall();
    void fly();
    hitchball* check_hit() const;
    // False when the flight has ended.
    bool meet(hitchball& hiter);
    void pass_through();
    void hit_stop(hitchball& hiter);
    void top_stop();
    void tophook_ball(int index);
    void end_as_ice();
    void end_as_iron();

    double speed_ = 0;
    Point step_{0, 0};
    bool is_bound_ = false;
    bool is_debris_ = false;
    int opacity_ = 255;
    // Whether an iron shot has had its first hit, and its height just after that.
    bool has_struck_ = false;
    std::optional<double> fly_y_;
    timer t_;
};

} // namespace bw
