/*
 * Draws a part of a texture, either stretched whole or cut into nine pieces. Each constructor
 * keeps the source rectangle empty when there is no texture.
 */
#include "engine/render/picture.h"

#include "engine/render/texture_cache.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The four edges of three strips along one axis. Borders of 30 and 10 in a length of 20 shrink by
// half, which puts the edges at 0, 15, 15 and 20.
std::array<float, 4> cuts(float start, float length, float first, float last)
{
    const float shrink = first + last > length && first + last > 0 ? length / (first + last) : 1;
    return {start, start + first * shrink, start + length - last * shrink, start + length};
}

} // namespace

Picture::Picture(const std::string& path) : Picture(textures().load(path)) {}

// The texture is declared before the source, so it is already in place when the source is worked
// out from it.
Picture::Picture(TexturePtr whole) : texture(std::move(whole)), source(texture ? Rect::of(texture->size()) : Rect{}) {}

Picture::Picture(TexturePtr sheet, const Rect& part)
    : texture(std::move(sheet)), source(texture ? part.intersection(Rect::of(texture->size())) : Rect{})
{
}

void Picture::draw(Renderer& renderer, const Rect& target, const DrawState& state, Blend blend) const
{
    if (texture && !source.empty())
        renderer.draw_picture(*texture, source, target, state, blend);
}

void Picture::draw_sliced(Renderer& renderer, const Rect& target, const Insets& insets, const DrawState& state) const
{
    if (!texture)
        return;
    const auto from_x = cuts(source.x, source.width, insets.left, insets.right);
    const auto from_y = cuts(source.y, source.height, insets.top, insets.bottom);
    const auto to_x = cuts(target.x, target.width, insets.left, insets.right);
    // The target counts y upwards and the texture downwards, so the bottom border comes first
    // here, and row 0 lands between the edges 2 and 3.
    const auto to_y = cuts(target.y, target.height, insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{from_x[column], from_y[row], from_x[column + 1] - from_x[column],
                            from_y[row + 1] - from_y[row]};
            const Rect to{to_x[column], to_y[2 - row], to_x[column + 1] - to_x[column], to_y[3 - row] - to_y[2 - row]};
            if (!from.empty() && !to.empty())
                renderer.draw_picture(*texture, from, to, state);
        }
    }
}

} // namespace engine
