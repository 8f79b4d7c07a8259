/*
 * Pure functions for rectangle overlap, 2D transforms and colour parsing. A transform is built
 * from a placement, can be chained or inverted, and then maps points or whole rectangles. Nothing
 * here throws: overlaps that do not exist come out empty, and malformed colours come out as
 * nullopt.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Clamped at 0, so rectangles that are apart, or only share an edge, give an empty result
    // instead of a negative size.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Affine Affine::placing(Vec2 position, Vec2 scale, float degrees, Vec2 pivot)
{
    Affine result{{scale.x, 0}, {0, scale.y}};
    if (degrees != 0) {
        const float cosine = std::cos(to_radians(degrees));
        const float sine = std::sin(to_radians(degrees));
        // With y upwards this turns clockwise: at 90 degrees, (1, 0) goes to (0, -1).
        result.x_axis = Vec2{cosine, -sine} * scale.x;
        result.y_axis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is still zero here, so apply() only scales and turns the pivot. Position (100,
    // 100), scale 2 and pivot (10, 0) give origin (80, 100).
    result.origin = position - result.apply(pivot);
    return result;
}

Rect Affine::bounds_of(const Rect& rect) const
{
    const Vec2 centre = apply(rect.centre());
    // Absolute values add up the reach of both sides, whatever the turn: 10 by 20 turned by 90
    // degrees becomes 20 by 10.
    const float width = std::abs(x_axis.x * rect.width) + std::abs(y_axis.x * rect.height);
    const float height = std::abs(x_axis.y * rect.width) + std::abs(y_axis.y * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// A flattened transform has no inverse: its points come out as NaN, which no rectangle contains.
Affine Affine::inverse() const
{
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    const float factor = determinant != 0 ? 1 / determinant : NAN;
    Affine result{Vec2{y_axis.y, -x_axis.y} * factor, Vec2{-y_axis.x, x_axis.x} * factor};
    result.origin = -result.apply(origin);
    return result;
}

std::optional<Color> parse_color(std::string text)
{
    if (text.size() == 7)
        text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end, so a character that is no hex digit anywhere rejects the text.
    if (text.size() != 9 || text.front() != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

float to_radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace engine
