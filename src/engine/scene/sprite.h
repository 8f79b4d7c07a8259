// A node that shows a picture, anchored at its centre. With insets it is a nine-slice sprite.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Sprite : public Node {
public:
    Sprite() : Sprite(Picture{}) {}
    explicit Sprite(const std::string& path) : Sprite(Picture(path)) {}
    explicit Sprite(Picture picture);

    const Picture& picture() const { return picture_; }
    // Takes the picture's size, unless it is a nine-slice sprite. A later set_size stretches the picture.
    void set_picture(Picture picture);
    void set_picture(const std::string& path) { set_picture(Picture(path)); }

    void set_insets(const Insets& insets) { insets_ = insets; }
    void set_blend(Blend blend) { blend_ = blend; }
    // Mirrors the picture, but not the children.
    bool flipped_x() const { return flipped_x_; }
    void set_flipped_x(bool flipped) { flipped_x_ = flipped; }

protected:
    NodePtr copy() const override { return std::make_shared<Sprite>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;
    // Draws any picture the way the sprite draws its own: sliced, mirrored and blended.
    void draw_like_own(const Picture& picture, const Rect& target, Renderer& renderer, const DrawState& state) const;
    const std::optional<Insets>& insets() const { return insets_; }

private:
    Picture picture_;
    std::optional<Insets> insets_;
    Blend blend_ = Blend::normal;
    bool flipped_x_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

namespace act {

// Shows the frames in turn on the sprite that runs it.
Action animate(std::vector<Picture> frames, double seconds_per_frame);

} // namespace act
} // namespace engine
