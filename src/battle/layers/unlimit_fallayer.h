// The bubble layer of one endless chunk: it takes over the bubbles before it, and says when it is used up.
#pragma once

#include "battle/layers/bubble_layer.h"

#include <functional>

namespace bw {

class unlimitFallayer final : public BubbleLayer {
public:
    // Called in every step in which the layer's top is about to show, with the lowest bubble's height on the screen.
    // It may destroy the layer.
    using UsedUp = std::function<void(double bottom)>;

    unlimitFallayer(double screenNum, UsedUp used_up) : BubbleLayer(screenNum), used_up_(std::move(used_up)) {}

    // Bubbles of a layer of that height, whose likes the next init_ball hangs under the chunk.
    void add_OldBall(Bubbles list, double height);

private:
    void build_cell(Point centre, BallFace code) override;
    void after_cells() override;
    void pace() override;

    UsedUp used_up_;
    Bubbles olist_;
    double oheight_ = 0;
};

} // namespace bw
