// A box of one colour. The colour's own opacity does not pass to the children.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

class ColorLayer final : public Node {
public:
    explicit ColorLayer(Color color, Size size = screen_size) : Node(size), color_(color) {}

    Color color() const { return color_; }

private:
    NodePtr copy() const override { return std::make_shared<ColorLayer>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override { renderer.fill(Rect::of(size()), color_, state); }

    Color color_;
};

} // namespace engine
