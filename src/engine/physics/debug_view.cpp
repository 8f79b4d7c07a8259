/*
 * Draws a Box2D world's debug shapes as part of the scene. For each draw the node lends the world
 * a fresh Sketch, whose callbacks turn outlines, fills and joints into one list of triangles in
 * design units. The list then goes to the renderer in a single call, without a texture. Outlines
 * come down to DrawSegment and fills to fans of triangles, and both end in add.
 */
#include "engine/physics/debug_view.h"

#include "engine/physics/units.h"
#include "engine/render/renderer.h"

#include <box2d/b2_draw.h>
#include <box2d/b2_world.h>
#include <glm/geometric.hpp>

#include <array>

namespace engine {
namespace {

constexpr float line_width = 1.5f;
constexpr float fill_opacity = 0.5f;
constexpr int circle_corners = 24;
// In metres.
constexpr float axis_length = 0.15f;

std::array<b2Vec2, circle_corners> circle(b2Vec2 centre, float radius)
{
    std::array<b2Vec2, circle_corners> corners;
    // The 24 corners lie 15 degrees apart.
    for (int index = 0; index < circle_corners; ++index)
        corners[index] = centre + radius * b2Rot(2 * b2_pi * index / circle_corners).GetXAxis();
    return corners;
}

// Gathers Box2D's shapes and lines as triangles.
class Sketch final : public b2Draw {
public:
    // A b2Draw starts with no flags set, and DebugDraw would then draw nothing.
    Sketch() { SetFlags(e_shapeBit | e_jointBit | e_aabbBit | e_centerOfMassBit); }

    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override
    {
        // The remainder closes the outline, by joining the last corner to the first.
        for (int index = 0; index < count; ++index)
            DrawSegment(corners[index], corners[(index + 1) % count], color);
    }

    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override
    {
        // A fan about corner 0: four corners give the triangles 0, 1, 2 and 0, 2, 3. This relies
        // on the polygon being convex, as Box2D's are.
        for (int index = 2; index < count; ++index)
            add({to_units(corners[0]), to_units(corners[index - 1]), to_units(corners[index])}, color, fill_opacity);
        DrawPolygon(corners, count, color);
    }

    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override
    {
        DrawPolygon(circle(centre, radius).data(), circle_corners, color);
    }

    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override
    {
        DrawSolidPolygon(circle(centre, radius).data(), circle_corners, color);
        // The radius along the body's axis makes its turning visible.
        DrawSegment(centre, centre + radius * axis, color);
    }

    void DrawSegment(const b2Vec2& start, const b2Vec2& end, const b2Color& color) override
    {
        const Vec2 from = to_units(start);
        const Vec2 to = to_units(end);
        // Without a length there is no direction, and normalising would divide by zero.
        if (from == to)
            return;
        // Half the line's width, at right angles to it. From (0, 0) to (10, 0) the side is (0,
        // 0.75), so the strip is 1.5 units wide.
        const Vec2 side = glm::normalize(Vec2{from.y - to.y, to.x - from.x}) * (line_width / 2);
        add({from - side, from + side, to + side, from - side, to + side, to - side}, color, 1);
    }

    void DrawTransform(const b2Transform& place) override
    {
        DrawSegment(place.p, place.p + axis_length * place.q.GetXAxis(), {1, 0, 0});
        DrawSegment(place.p, place.p + axis_length * place.q.GetYAxis(), {0, 1, 0});
    }

    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override
    {
        // The size counts as a diameter in design units: 10 becomes a radius of 0.1 metres, which
        // to_units brings back to 5 units.
        DrawSolidPolygon(circle(point, size / 2 / units_per_metre).data(), circle_corners, color);
    }

    std::vector<Vertex> triangles;

private:
    void add(std::initializer_list<Vec2> corners, const b2Color& color, float opacity)
    {
        const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255); };
        for (const Vec2 corner : corners)
            triangles.push_back(
                {.position = corner, .color = {byte(color.r), byte(color.g), byte(color.b), byte(opacity)}});
    }
};

class DebugView final : public Node {
public:
    explicit DebugView(b2World& world) : world_(world) {}

private:
    void draw(Renderer& renderer, const DrawState& state) override
    {
        Sketch sketch;
        world_.SetDebugDraw(&sketch);
        world_.DebugDraw();
        // The sketch is about to go out of scope, and the world would keep a dangling pointer to
        // it.
        world_.SetDebugDraw(nullptr);
        renderer.draw_triangles(nullptr, sketch.triangles, state);
    }

    b2World& world_;
};

} // namespace

NodePtr make_debug_view(b2World& world)
{
    return std::make_shared<DebugView>(world);
}

} // namespace engine
