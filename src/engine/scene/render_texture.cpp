/*
 * Keeps clones of nodes and, at the first draw after a stamp, renders each into a layer of its own
 * and blends that layer onto a canvas once per offset. The resulting bitmap becomes a texture that
 * later draws reuse. Until the bitmap is made, the canvas holds colours multiplied by their
 * opacity.
 */
#include "engine/scene/render_texture.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Blended here rather than by the device, whose additive mode leaves a clear texture clear.
class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0))
    {
    }

    // The colours of `layer` are multiplied by their opacity, and so are those of the canvas.
    void blend_in(const std::vector<Color>& layer, Vec2 offset, Blend blend)
    {
        // An offset counts upwards but rows count downwards, hence the sign. With the offset (3,
        // -2), canvas pixel (3, 2) takes layer pixel (0, 0), and the loop bounds leave out what
        // falls off either one.
        const int right = static_cast<int>(std::lround(offset.x));
        const int down = -static_cast<int>(std::lround(offset.y));
        for (int y = std::max(0, down); y < std::min(height_, height_ + down); ++y) {
            for (int x = std::max(0, right); x < std::min(width_, width_ + right); ++x) {
                const Color color = layer[(y - down) * width_ + x - right];
                const glm::vec4 source = glm::vec4(color.r, color.g, color.b, color.a) / 255.f;
                glm::vec4& pixel = pixels_[y * width_ + x];
                pixel = blend == Blend::additive ? glm::min(pixel + source * glm::vec4(1, 1, 1, source.a), 1.f)
                                                 : source + pixel * (1 - source.a);
            }
        }
    }

    Bitmap bitmap() const
    {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value, 1.f) * 255); };
        std::vector<Color> colors;
        colors.reserve(pixels_.size());
        for (const glm::vec4& pixel : pixels_) {
            // Additive blending can leave colour above opacity: 0.5 at opacity 0.5 on a clear
            // pixel leaves 0.5 over 0.25, which divides to 2 and is capped at 1 by byte. A clear
            // pixel is not divided, as its opacity is zero.
            const glm::vec4 straight = pixel.a > 0 ? pixel / pixel.a : pixel;
            colors.push_back({byte(straight.r), byte(straight.g), byte(straight.b), byte(pixel.a)});
        }
        return Bitmap::of(width_, colors);
    }

private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

} // namespace

void RenderTexture::stamp(const Node& node, std::vector<Vec2> offsets, Blend blend)
{
    stamps_.push_back({node.clone(), std::move(offsets), blend});
    // The earlier stamps are kept, so the next draw paints them all again, in order.
    painted_ = false;
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state)
{
    // The flag starts as true, so nothing is painted before the first stamp.
    if (!std::exchange(painted_, true) && !Rect::of(size()).empty())
        painting_ = Picture(std::make_shared<Texture>("a render texture", paint(renderer)));
    draw_like_own(painting_, Rect::of(size()), renderer, state);
}

Bitmap RenderTexture::paint(Renderer& renderer) const
{
    // Rounded up, so that a width of 10.2 gets 11 pixels rather than losing its edge.
    const int width = static_cast<int>(std::ceil(size().width));
    const int height = static_cast<int>(std::ceil(size().height));
    Canvas canvas(width, height);
    for (const Stamp& stamp : stamps_) {
        const std::vector<Color> layer =
            renderer.draw_apart(width, height, [&](const DrawState& state) { stamp.node->visit(renderer, state); });
        for (const Vec2 offset : stamp.offsets)
            canvas.blend_in(layer, offset, stamp.blend);
    }
    return canvas.bitmap();
}

} // namespace engine
