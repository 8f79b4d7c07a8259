/*
 * Turns a percentage into textured triangles around the picture's centre. It is clamped when set,
 * so a full turn is at most eight triangles, and at 0 the fan stays empty.
 */
#include "engine/scene/radial_progress.h"

#include <algorithm>
#include <cmath>

namespace engine {

RadialProgress::RadialProgress(const std::string& path) : picture_(path)
{
    set_size(picture_.size());
    set_anchor(anchor_centre);
}

void RadialProgress::set_percent(float percent)
{
    percent_ = std::clamp(percent, 0.f, 100.f);
}

// A fan of triangles whose outer points lie on the picture's edge, one for each eighth of the turn.
void RadialProgress::draw(Renderer& renderer, const DrawState& state)
{
    constexpr int eighth = 45;
    if (!picture_)
        return;
    const auto vertex = [this](Vec2 from_centre) {
        const Vec2 fraction = anchor_centre + from_centre / 2.f;
        return Vertex{fraction * Vec2{size().width, size().height}, {fraction.x, 1 - fraction.y}};
    };
    // Dividing by the larger component pushes the direction out to the box's edge: 45 degrees
    // gives (0.707, 0.707), which becomes the corner (1, 1).
    const auto on_edge = [&](float degrees) {
        const Vec2 direction{std::sin(to_radians(degrees)), std::cos(to_radians(degrees))};
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = percent_ / 100 * 360;
    std::vector<Vertex> fan;
    // At 30 percent the sweep is 108 degrees, so the triangles end at 45, 90 and 108.
    for (int from = 0; from < sweep; from += eighth)
        fan.insert(fan.end(), {vertex({0, 0}), on_edge(from), on_edge(std::min<float>(from + eighth, sweep))});
    renderer.draw_triangles(picture_.texture.get(), fan, state);
}

} // namespace engine
