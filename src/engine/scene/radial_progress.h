// Shows a growing slice of a picture, clockwise from twelve o'clock about its centre.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

class RadialProgress final : public Node {
public:
    explicit RadialProgress(const std::string& path);

    float percent() const { return percent_; }
    void set_percent(float percent);

private:
    void draw(Renderer& renderer, const DrawState& state) override;

    Picture picture_;
    float percent_ = 0;
};

} // namespace engine
