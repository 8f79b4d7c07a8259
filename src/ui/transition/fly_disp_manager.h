// Slides one node in along a line and back out.
#pragma once

#include "shell/engine_names.h"

#include <optional>

namespace bw {

// Each slide starts where the node stands and takes the place of one that is still running.
class FlyDispManager {
public:
    // Puts the node at the start. Null without a node.
    static std::shared_ptr<FlyDispManager> createline(NodePtr node, Vec2 start, Vec2 end, double seconds,
                                                      double delay = 0, Callback done = {});

    // To the end, overshooting a little.
    void start() const { slide(DelayTime, Ease::back_out, end_); }
    void reverse() const { slide(DelayTime, Ease::back_in, start_); }
    void out() const { slide(0, Ease::exponential_out, start_); }

private:
    void slide(double delay, Ease curve, Vec2 target) const;

    NodePtr disp;
    double DelayTime = 0;
    Callback fun;
    Vec2 start_{0, 0};
    Vec2 end_{0, 0};
    double seconds_ = 0;
};

} // namespace bw
