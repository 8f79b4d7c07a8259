// Two bubbles for show, which take no part in the grid: one that sinks away and one that floats up.
#pragma once

#include "battle/bubbles/ball.h"
#include "shell/timer.h"

#include <vector>

namespace bw {

class fallball final : public ball {
public:
    // Fades out, goes to the floor and removes itself.
    void go_fall();
};

// Grows, then rises while wandering from side to side, and bursts when it is tapped.
class riseball final : public ball {
public:
    riseball();

    void set_parent(Node& parent) override;
    // The place that it wanders about.
    void set_position(Point position) override;
    // A list that it leaves when it is removed.
    void setlist(std::vector<riseball*>& list) { list_ = &list; }
    void go_move();
    // The tap counts from the corner of a parent whose origin is at (360, 640).
    bool check_hit(Point tap);
    void on_remove() override;

private:
    void grow_or_rise();
    void turn_round();
    void burst();

    int speedx_;
    double dis_;
    double risespeed_ = 2;
    double target_scale_;
    double scale_ = 0.1;
    double home_x_ = 0;
    double left_bound_ = 0;
    double right_bound_ = 0;
    std::vector<riseball*>* list_ = nullptr;
    timer timer_;
};

} // namespace bw
