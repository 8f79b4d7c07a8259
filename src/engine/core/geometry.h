// Points, sizes, rectangles, transforms and colours. Units are design units, with y upwards.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    // Relative to the lower left corner of an area that starts at (0, 0): 640 by 1136 gives (320,
    // 568).
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

inline constexpr Size screen_size{640, 1136};
inline constexpr Vec2 screen_centre = screen_size.centre();
inline constexpr Vec2 anchor_centre{0.5f, 0.5f};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Size size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // All four edges belong to the rectangle, so a point on a shared edge lies in both neighbours.
    // Any NaN makes a comparison false, hence the point is outside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    Rect intersection(const Rect& other) const;
    // Needs an overlap with some area. Rectangles that only touch do not intersect, although
    // contains() accepts their common points.
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    bool operator==(const Rect&) const = default;
};

// Maps a point p to x_axis * p.x + y_axis * p.y + origin.
struct Affine {
    // The defaults are the identity, which leaves points as they are.
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{0, 0};

    // Scales and then turns clockwise about `pivot`, which lands on `position`.
    static Affine placing(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0, Vec2 pivot = {0, 0});

    Vec2 apply(Vec2 point) const { return x_axis * point.x + y_axis * point.y + origin; }
    Rect bounds_of(const Rect& rect) const;
    Affine inverse() const;

    // The transform that applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        // The inner axes are directions and go through the axes alone; the inner origin is a point
        // and also gets the outer origin. If the outer moves by (10, 0) and the inner doubles, (1,
        // 0) lands on (12, 0); the other way round it lands on (22, 0).
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
                apply(inner.origin)};
    }
};

// Opaque white by default, which leaves the other colour unchanged in a product.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color operator*(Color other) const
    {
        // 255 stands for one, and fractions are dropped: 128 times 128 gives 64.
        const auto times = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    bool operator==(const Color&) const = default;
};

// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> parse_color(std::string text);

float to_radians(float degrees);

} // namespace engine
