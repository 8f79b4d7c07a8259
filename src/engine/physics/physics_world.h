// Rigid bodies that carry nodes about. The world lies in the screen's space, and lengths are design units.
#pragma once

#include "engine/core/scheduler.h"
#include "engine/scene/owned_node.h"

#include <memory>
#include <variant>
#include <vector>

class b2Body;
class b2World;

namespace engine {

// The shapes of bodies, about their node's position and whatever its scale.
namespace shape {

// Nothing to collide with, only something to pin to.
struct Point {};
struct Circle {
    float radius;
};
struct Box {
    Size size;
};
struct Edge {
    Vec2 from;
    Vec2 to;
};

} // namespace shape

using Shape = std::variant<shape::Point, shape::Circle, shape::Box, shape::Edge>;

// A free body moves and turns its node. A fixed one has infinite mass, and goes where its node is put.
enum class Motion { free, fixed };

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // In units a second squared; none at first.
    void set_gravity(Vec2 gravity);

    // The node must be in the scene. The body and its joints last until the node leaves it.
    void add_body(const NodePtr& node, const Shape& shape, Motion motion = Motion::free);
    // The nodes whose shapes hold the point, oldest first.
    std::vector<NodePtr> nodes_at(Vec2 point);
    float mass_of(const Node& node) const;

    // Pins the point of a free body that is now under a fixed one to that, with no more than this force.
    void add_pin(const Node& fixed, const Node& held, float max_force);
    int joint_count();

    // Whether shapes, bounds, joints and centres of mass are drawn over the scene.
    bool debug_draw() const { return static_cast<bool>(debug_view_); }
    void set_debug_draw(bool on);

private:
    struct Body {
        std::weak_ptr<Node> node;
        b2Body* body;
    };

    b2Body& body_of(const Node& node) const;
    void drop_departed();
    void step();

    std::unique_ptr<b2World> world_;
    std::vector<Body> bodies_;
    OwnedNode<> debug_view_;
    Schedule stepping_;
};

// The running scene's world. It is made on first use, so a run that has no bodies pays nothing.
PhysicsWorld& physics_world();

} // namespace engine
