/*
 * Keeps Box2D's bodies and the scene's nodes in line with each other. Each step destroys the
 * bodies whose nodes have left, moves static bodies to their nodes, advances the world, and then
 * carries the places of dynamic bodies back to their nodes. An entry of bodies_ pairs a weak
 * reference to a node with a body that the world owns. The weak references are locked without a
 * check only after drop_departed has run in the same call.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "engine/core/runtime.h"
#include "engine/physics/debug_view.h"
#include "engine/physics/units.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
constexpr float density = 1;
constexpr float friction = 0.5f;
constexpr float restitution = 0.2f;

struct FixtureMaker {
    void operator()(shape::Point) const {}

    void operator()(shape::Circle circle) const
    {
        b2CircleShape outline;
        outline.m_radius = circle.radius / units_per_metre;
        add(outline);
    }

    void operator()(shape::Box box) const
    {
        require(box.size.width > 0 && box.size.height > 0, "a box needs a size");
        // SetAsBox takes half the width and height: a box of 100 by 50 units gives 1 and 0.5
        // metres.
        const b2Vec2 half = to_metres(box.size.centre());
        b2PolygonShape outline;
        outline.SetAsBox(half.x, half.y);
        add(outline);
    }

    void operator()(shape::Edge edge) const
    {
        b2EdgeShape outline;
        outline.SetTwoSided(to_metres(edge.from), to_metres(edge.to));
        add(outline);
    }

    void add(const b2Shape& outline) const
    {
        // CreateFixture copies the definition and clones the shape, so both may be locals.
        b2FixtureDef fixture;
        fixture.shape = &outline;
        fixture.density = density;
        fixture.friction = friction;
        fixture.restitution = restitution;
        body.CreateFixture(&fixture);
    }

    b2Body& body;
};

// The space that the node's position is given in. Without a parent it is the screen's own.
Affine space_of(const Node& node)
{
    return node.parent() ? node.parent()->transform_to_screen() : Affine{};
}

b2Vec2 place_of(const Node& node)
{
    return to_metres(space_of(node).apply(node.position()));
}

// Box2D turns anticlockwise, in radians.
float angle_of(const Node& node)
{
    return -to_radians(node.rotation());
}

void follow_node(b2Body& body, const Node& node)
{
    // A node that stays put must leave here, or the bodies pinned to it would be woken at each
    // step and never sleep.
    if (body.GetPosition() == place_of(node) && body.GetAngle() == angle_of(node))
        return;
    body.SetTransform(place_of(node), angle_of(node));
    // SetTransform wakes no other body, so a sleeping one that is pinned to this would be left
    // behind.
    for (b2JointEdge* joint = body.GetJointList(); joint; joint = joint->next)
        joint->other->SetAwake(true);
}

void follow_body(Node& node, const b2Body& body)
{
    // The reverse of place_of: from metres to units, then out of the screen's space into the
    // parent's.
    node.set_position(space_of(node).inverse().apply(to_units(body.GetPosition())));
    node.set_rotation(-body.GetAngle() / to_radians(1));
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2{0, 0})), stepping_(scheduler().every(0, [this](double) { step(); }))
{
}

// Defined here, where b2World is a complete type. Members go in reverse order, so the schedule and
// the debug view go before the world that they use.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::set_gravity(Vec2 gravity)
{
    world_->SetGravity(to_metres(gravity));
    // Gravity does not act on a sleeping body.
    for (const Body& entry : bodies_)
        entry.body->SetAwake(true);
}

void PhysicsWorld::add_body(const NodePtr& node, const Shape& shape, Motion motion)
{
    require(node && node->running(), "a body needs a node that is in the scene");
    b2BodyDef definition;
    definition.type = motion == Motion::free ? b2_dynamicBody : b2_staticBody;
    definition.position = place_of(*node);
    definition.angle = angle_of(*node);
    bodies_.push_back({node, world_->CreateBody(&definition)});
    std::visit(FixtureMaker{*bodies_.back().body}, shape);
}

std::vector<NodePtr> PhysicsWorld::nodes_at(Vec2 point)
{
    drop_departed();
    std::vector<NodePtr> nodes;
    for (const Body& entry : bodies_) {
        // A body has at most one fixture, because add_body makes no more. Box2D finds no point
        // inside an edge, so nodes with that shape are not listed.
        if (const b2Fixture* fixture = entry.body->GetFixtureList(); fixture && fixture->TestPoint(to_metres(point)))
            nodes.push_back(entry.node.lock());
    }
    return nodes;
}

b2Body& PhysicsWorld::body_of(const Node& node) const
{
    // An expired entry gives null, which equals no node's address. Where a node has several
    // bodies, the oldest is found.
    const auto found = std::ranges::find(bodies_, &node, [](const Body& entry) { return entry.node.lock().get(); });
    require(found != bodies_.end(), "the node has no body");
    return *found->body;
}

// Area in square metres times density: a free box of 50 by 50 units has a mass of 1. A fixed body
// gives 0.
float PhysicsWorld::mass_of(const Node& node) const
{
    return body_of(node).GetMass();
}

// A motor joint without torque is a pin whose force has a limit.
void PhysicsWorld::add_pin(const Node& fixed, const Node& held, float max_force)
{
    require(&fixed != &held, "a body cannot be pinned to itself");
    b2MotorJointDef pin;
    // Takes the fixed body's present position, in the held body's own coordinates, as the point to
    // hold.
    pin.Initialize(&body_of(held), &body_of(fixed));
    // Only the length in a force needs converting: 500 becomes 10 newtons.
    pin.maxForce = max_force / units_per_metre;
    pin.maxTorque = 0;
    world_->CreateJoint(&pin);
}

int PhysicsWorld::joint_count()
{
    // Destroying a body destroys its joints too, so the departed must go before the count.
    drop_departed();
    return world_->GetJointCount();
}

void PhysicsWorld::set_debug_draw(bool on)
{
    // Any earlier view goes first, so that switching on twice leaves just one.
    debug_view_.reset();
    if (!on)
        return;
    require(runtime().scene() != nullptr, "there is no scene to draw over");
    debug_view_ = make_debug_view(*world_);
    runtime().scene()->add_child(debug_view_.ptr(), std::numeric_limits<int>::max());
}

void PhysicsWorld::drop_departed()
{
    std::erase_if(bodies_, [this](const Body& entry) {
        if (const NodePtr node = entry.node.lock(); node && node->running())
            return false;
        world_->DestroyBody(entry.body);
        return true;
    });
}

void PhysicsWorld::step()
{
    drop_departed();
    for (const Body& entry : bodies_) {
        // Before the world moves on, so that free bodies meet the fixed ones where their nodes are
        // now.
        if (entry.body->GetType() == b2_staticBody)
            follow_node(*entry.body, *entry.node.lock());
    }
    world_->Step(1.f / steps_per_second, velocity_iterations, position_iterations);
    for (const Body& entry : bodies_) {
        if (entry.body->GetType() == b2_dynamicBody)
            follow_body(*entry.node.lock(), *entry.body);
    }
}

PhysicsWorld& physics_world()
{
    return run_state<PhysicsWorld>();
}

} // namespace engine
