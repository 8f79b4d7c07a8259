// The base of every bubble: the picture of its face or item type, and the short animations that all bubbles share.
#pragma once

#include "battle/rules/grid.h"
#include "engine/core/lifetime.h"
#include "levels/ball_face.h"
#include "shell/engine_names.h"

#include <optional>
#include <string>

namespace bw {

// Positions are those of its centre in its parent. It leaves the scene when it is destroyed.
class ball {
public:
    ball();
    virtual ~ball() = default;
    ball(const ball&) = delete;
    ball& operator=(const ball&) = delete;

    BallFace getface() const { return face_; }
    // BallFace::random becomes a colour of the level's pool. The face's picture takes the place of an item's.
    void setface(BallFace face);
    void randomface(bool with_copy = false);
    BallType get_type() const { return type_; }
    // An item shows its own picture and keeps its face.
    void set_type(BallType type);
    // Changes the picture alone.
    void showface(const std::string& key);
    const SpritePtr& getfaceimg() const { return face1_; }

    Node* get_parent() const { return view_ ? view_->parent() : nullptr; }
    virtual void set_parent(Node& parent);
    void set_parent2(Node& parent);
    Point get_position() const { return position_; }
    virtual void set_position(Point position);
    double get_radius() const { return grid::radius; }
    // Null once the bubble is removed.
    const NodePtr& get_view() const { return view_.ptr(); }

    void set_visible(bool visible);
    // Only plain colours fade.
    void set_opacity(int opacity);
    void set_Zorder(int z_order);
    void set_freeze(bool frozen);

    // A jiggle towards a slot, or straight up. One that is under way goes on.
    void face_fly(std::optional<grid::Slot> direction);
    // The bubble's picture comes in from a point; the bubble itself is in place all the while.
    void hide_tofly(Point from, double seconds);
    void hide_tojump(Point from, double seconds);
    // Dips into a dye bubble of the same layer and comes back in its colour, leaving it a plain bubble.
    void dyefly(ball& dyer);

    // As setface, but a colour is shown by a detached copy of its picture, which set_parent puts in the bubble's place.
    void init_face(BallFace face);
    void initshowface(const std::string& key);
    void set_ininfaceShow(bool shown);

    virtual void on_remove();

protected:
    // Hides the face for good: no flight that is still under way brings it back.
    void vanish();

private:
    void show_picture(const engine::Picture& picture);
    void copy_picture();
    void show_holder(bool shown);
    // Runs a motion on a stand-in for the bubble's picture, and calls back unless the bubble is removed by then.
    void fly_stand_in(Point from, int z_order, const engine::Action& motion, Callback arrived = {});

    OwnedNode<> view_ = std::make_shared<Node>();
    NodePtr facesp_;
    SpritePtr face1_;
    OwnedNode<Sprite> freezeimg_;
    OwnedNode<Sprite> initface_;
    Point position_{0, 0};
    BallFace face_ = BallFace::empty;
    BallType type_ = BallType::normal;
    bool vanished_ = false;
    engine::Lifetime lifetime_;
};

// The picture key of an item type other than BallType::normal.
const char* item_picture_key(BallType type);

} // namespace bw
