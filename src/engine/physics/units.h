// Between design units and the metres of Box2D, which works best with bodies of 0.1 to 10 metres.
#pragma once

#include "engine/core/geometry.h"

#include <box2d/b2_math.h>

namespace engine {

inline constexpr float units_per_metre = 50;

inline b2Vec2 to_metres(Vec2 point)
{
    return {point.x / units_per_metre, point.y / units_per_metre};
}

inline Vec2 to_units(b2Vec2 point)
{
    return Vec2{point.x, point.y} * units_per_metre;
}

} // namespace engine
