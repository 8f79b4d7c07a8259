// A sprite whose picture is made by drawing nodes into it. That happens once, when it is first shown.
#pragma once

#include "engine/scene/sprite.h"

#include <vector>

namespace engine {

class RenderTexture final : public Sprite {
public:
    explicit RenderTexture(Size size) { set_size(size); }

    // Draws the node, as it is now, once for each offset from its position. Offsets are rounded to whole pixels.
    void stamp(const Node& node, std::vector<Vec2> offsets, Blend blend);

private:
    struct Stamp {
        NodePtr node;
        std::vector<Vec2> offsets;
        Blend blend;
    };

    void draw(Renderer& renderer, const DrawState& state) override;
    Bitmap paint(Renderer& renderer) const;

    std::vector<Stamp> stamps_;
    Picture painting_;
    bool painted_ = true;
};

} // namespace engine
