// A bar whose picture fills its box from the left.
#pragma once

#include "engine/widget/widget.h"

namespace engine {

class LoadingBar final : public Widget {
public:
    float percent() const { return percent_; }
    // Kept between 0 and 100.
    void set_percent(float percent);

private:
    NodePtr copy() const override { return std::make_shared<LoadingBar>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

    float percent_ = 100;
};

using LoadingBarPtr = std::shared_ptr<LoadingBar>;

} // namespace engine
