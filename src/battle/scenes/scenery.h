// What moves round the grid without touching play: the dead line's marker, a blast's shake and a streak's effects.
#pragma once

#include "shell/engine_names.h"
#include "shell/timer.h"

#include <vector>

namespace bw {

// The line that no bubble may pass, with a spark that runs along it now and then.
class DeadLine {
public:
    explicit DeadLine(Node& parent);

private:
    void showdeadpoint();

    OwnedNode<Sprite> line_;
    SpritePtr dpoint_;
    timer deadtimer_;
};

// Swings a node from side to side for a second, and leaves it at the origin.
class Shake {
public:
    explicit Shake(NodePtr node) : node_(std::move(node)) {}
    ~Shake() { stop(); }

    // Starts one that is under way afresh.
    void go_shake();

private:
    void shakeintime();
    void stop();

    NodePtr node_;
    float shake_ = 0;
    int onshake_ = 0;
    timer shaketimer_;
};

// Confetti, then stars at the sides, then a shower of stars. Each stays for as long as the streak lasts.
class ComboEffects {
public:
    static constexpr int first_combo = 3;

    void showcombo(int combo, Node& background);
    void stopcombo() { showing_.clear(); }

private:
    std::vector<OwnedNode<>> showing_;
};

} // namespace bw
