// The icon of a collected pudding, item or gold bubble, which flies to a corner of the screen and grants its reward.
#pragma once

#include "levels/ball_face.h"
#include "shell/engine_names.h"

#include <functional>

namespace bw {

enum class FloatKind { gold = 1, item, pudding };

// Its parent owns it, so the reward arrives even when the level has gone.
class floatItem final : public Node {
public:
    // Hears of a booster that has been added to the stock.
    using Load = std::function<void(BallType)>;

    floatItem(FloatKind kind, Load load);

    void go_float();

private:
    void grant() const;

    FloatKind type_;
    BallType itemtype_;
    Load load_;
};

} // namespace bw
