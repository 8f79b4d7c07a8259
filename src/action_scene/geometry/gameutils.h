// The geometry of an action scene. Angles are radians, anticlockwise from the x axis, unless they are called degrees.
#pragma once

#include "engine/core/geometry.h"

namespace bw::gameutils {

using engine::Vec2;

// The world grid, whose rows count upwards.
inline constexpr int TILE_WIDTH_PIXEL = 50;
inline constexpr int TILE_HEIGHT_PIXEL = 30;

int x_pos_2_tile(double x);
int y_pos_2_tile(double y);

double radian_to_angle(double radians);
double angle_to_radian(double degrees);
double get_radian(Vec2 from, Vec2 to);
double position_distance(Vec2 from, Vec2 to);

// The point at that distance and angle from the origin.
Vec2 get_fan_center_pos(Vec2 origin, double distance, double angle);
// The point at that distance from `from`, on the line through `towards`.
Vec2 get_point_by_dist(Vec2 from, Vec2 towards, double distance);
// The point turned clockwise about the pivot.
Vec2 get_angle_pos(Vec2 pivot, Vec2 point, double degrees);

// The rim is outside.
bool is_point_in_circle(Vec2 point, Vec2 centre, double radius);
// The facing counts clockwise, as a sprite's rotation does; half of the opening lies to each side of it.
bool is_point_infan(Vec2 point, Vec2 centre, double radius, double facing, double opening);

// y = a x^2 + b x + c
struct Parabola {
    double a;
    double b;
    double c;
};

// The curve through both points that stands `height` above the lower one half way between them. They must differ in x.
Parabola calc_hit_fly_abc(Vec2 p1, Vec2 p2, double height);
double get_hit_flyY(const Parabola& curve, double x);

} // namespace bw::gameutils
