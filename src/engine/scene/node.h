// The scene graph's building block: a placed, tinted box with children, timed actions and input handlers.
#pragma once

#include "engine/action/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/touch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Renderer;
struct DrawState;

using NodePtr = std::shared_ptr<Node>;

enum class NodeEvent { enter, exit, cleanup };

// Nodes are always made with std::make_shared, and a parent owns its children. A child's position counts from the
// bottom left corner of its parent's box. Tint and opacity multiply down the tree.
class Node : public std::enable_shared_from_this<Node> {
public:
    using TouchHandler = std::function<bool(const Touch&)>;
    using KeyHandler = std::function<void(Key)>;
    using EventHandler = std::function<void(NodeEvent)>;

    Node() = default;
    explicit Node(Size size) { look_.size = size; }
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // A copy of the node and its descendants, without parent, actions or handlers.
    NodePtr clone() const;

    // Children are drawn by z-order and then in the order of adding; those below 0 are behind their parent.
    void add_child(NodePtr child, int z_order);
    void add_child(const NodePtr& child) { add_child(child, child->z_order()); }

    // Makes a child at z-order 0.
    template <class Kind = Node, class... Args>
    std::shared_ptr<Kind> add(Args&&... args)
    {
        auto child = std::make_shared<Kind>(std::forward<Args>(args)...);
        add_child(child);
        return child;
    }

    // Also ends the actions of the node and its descendants. Safe from inside any callback.
    void remove_from_parent();
    // Leaves the actions to go on when the node is next in the scene.
    void detach();
    void remove_all_children();

    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    // Whether it is part of the running scene. Only then do its actions advance.
    bool running() const { return running_; }

    // The nearest descendant of that name, or null. "panel/title" looks for "title" within "panel".
    NodePtr find(std::string_view name) const;
    NodePtr child_by_tag(int tag) const;

    // As find, for a descendant that must be there and be of that kind.
    template <class Kind = Node>
    std::shared_ptr<Kind> get(std::string_view name) const
    {
        auto found = std::dynamic_pointer_cast<Kind>(find(name));
        if (!found)
            fail_to_get(name);
        return found;
    }

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int tag() const { return look_.tag; }
    void set_tag(int tag) { look_.tag = tag; }
    int z_order() const { return look_.z_order; }
    void set_z_order(int z_order);

    Vec2 position() const { return look_.position; }
    void set_position(Vec2 position) { look_.position = position; }
    // The point of the box that stands at the position, in fractions of its size.
    Vec2 anchor() const { return look_.anchor; }
    void set_anchor(Vec2 anchor) { look_.anchor = anchor; }
    Size size() const { return look_.size; }
    void set_size(Size size);
    Vec2 scale() const { return look_.scale; }
    void set_scale(Vec2 scale) { look_.scale = scale; }
    void set_scale(float scale) { look_.scale = {scale, scale}; }
    // In degrees, clockwise.
    float rotation() const { return look_.rotation; }
    void set_rotation(float degrees) { look_.rotation = degrees; }

    Color tint() const { return {look_.color.r, look_.color.g, look_.color.b}; }
    void set_tint(Color tint) { look_.color = {tint.r, tint.g, tint.b, look_.color.a}; }
    // From 0 to 255.
    int opacity() const { return look_.color.a; }
    void set_opacity(int opacity);
    bool visible() const { return look_.visible; }
    void set_visible(bool visible) { look_.visible = visible; }
    // Whether what lies outside its box is neither drawn nor touched.
    bool clips_children() const { return look_.clips; }
    void set_clips_children(bool clips) { look_.clips = clips; }

    Affine transform_to_parent() const;
    Affine transform_to_screen() const;
    Vec2 to_screen(Vec2 local) const { return transform_to_screen().apply(local); }
    Vec2 to_local(Vec2 on_screen) const { return transform_to_screen().inverse().apply(on_screen); }
    Rect box_in_parent() const { return transform_to_parent().bounds_of(Rect::of(size())); }
    Rect box_on_screen() const { return transform_to_screen().bounds_of(Rect::of(size())); }
    bool contains(Vec2 on_screen) const { return Rect::of(size()).contains(to_local(on_screen)); }

    // An action first advances in the step after this one, so a wait of 0.5 seconds ends exactly 30 steps from now.
    void run(const Action& action, int tag = 0);
    void stop_actions(int tag);
    void stop_all_actions();
    bool has_actions() const;

    // The handler is offered every touch that gets this far, wherever it is, and answers whether it takes it.
    void set_touch_handler(TouchHandler handler) { touch_handler_ = std::move(handler); }
    // Nothing in a locked tree hears touches, but what it covers stays covered.
    bool touch_locked() const { return touch_locked_; }
    void set_touch_locked(bool locked) { touch_locked_ = locked; }
    const KeyHandler& key_handler() const { return key_handler_; }
    void set_key_handler(KeyHandler handler) { key_handler_ = std::move(handler); }
    void set_event_handler(EventHandler handler) { event_handler_ = std::move(handler); }

    // What Input asks; widgets override these.
    virtual bool wants_touches() const { return touch_handler_ != nullptr; }
    virtual bool on_touch(const Touch& touch);
    // Whether it keeps a touch at this point from the nodes beneath.
    virtual bool covers(Vec2 /*on_screen*/) const { return false; }
    // Sees every phase of a touch that a descendant holds, and may answer true to take the rest of it over.
    virtual bool intercepts(const Touch&) { return false; }
    virtual bool on_wheel(float /*notches*/) { return false; }

    // Draws the node and its descendants.
    void visit(Renderer& renderer, const DrawState& above);

protected:
    // Copies what clone keeps.
    Node(const Node& other) : enable_shared_from_this(other), look_(other.look_), name_(other.name_) {}

    // A kind that can be cloned gives a copy of itself alone.
    virtual NodePtr copy() const;
    // May change how the node and its descendants are drawn, without changing where they are.
    virtual void restyle(DrawState&) const {}
    virtual void draw(Renderer&, const DrawState&) {}
    virtual void on_resize() {}

    // While it is on and the node runs, update is called once a step. Not for constructors: see on_enter.
    void set_updating(bool updating);
    virtual void update() {}
    virtual void on_enter() {}

private:
    friend class Animator;
    friend class Runtime;

    struct Look {
        Vec2 position{0, 0};
        Vec2 anchor{0, 0};
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        Color color;
        int z_order = 0;
        int tag = 0;
        bool visible = true;
        bool clips = false;
    };

    [[noreturn]] void fail_to_get(std::string_view name) const;
    void insert_in_order(NodePtr child);
    void enter_scene();
    void leave_scene();
    void clean_up();
    void tell(NodeEvent event);

    Look look_;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    bool running_ = false;
    bool updating_ = false;
    bool known_to_animator_ = false;
    bool touch_locked_ = false;
    std::string name_;
    TouchHandler touch_handler_;
    KeyHandler key_handler_;
    EventHandler event_handler_;
};

} // namespace engine
