// The bubble layer of a story level: it has a ceiling, and may seat the boss.
#pragma once

#include "battle/layers/bubble_layer.h"

namespace bw {

class fallayer final : public BubbleLayer {
public:
    explicit fallayer(double screenNum);

private:
    void build_cell(Point centre, BallFace code) override;
    void after_sinking() override;

    SpritePtr bossbg_;
    // Until its entry is announced.
    bool hasBoss_ = false;
};

} // namespace bw
