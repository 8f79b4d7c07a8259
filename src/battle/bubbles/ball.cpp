/*
 * Draws a bubble as a small tree of nodes: view_ carries place and visibility, and facesp_ beneath
 * it carries the sprite of the face or item. A change of picture goes through show_picture, which
 * swaps that sprite. Flights hide facesp_ and move a temporary sprite through the parent, so
 * position_ stays the resting place throughout. A bubble therefore needs a parent before it can
 * fly, and on_remove cuts off landings that are still pending.
 */
#include "battle/bubbles/ball.h"

#include "battle/battle_manager.h"
#include "battle/field_assets.h"
#include "battle/place.h"
#include "engine/core/random.h"

namespace bw {
namespace {

constexpr int bubble_z = 5;
constexpr int holder_z = 2;
constexpr int frost_z = 3;

// The codes 15 to 20 stand for nothing, and leave a bubble's picture as it is.
bool is_spare_code(BallFace face)
{
    return face >= BallFace{15} && face <= BallFace{20};
}

bool is_plain(BallFace face)
{
    return face < BallFace::pudding;
}

BallFace random_colour()
{
    // The level's pool decides; when it is empty, the draw is from all_colours.
    const auto& pool = BattleManager::ranballist();
    return pool.empty() ? engine::rng().pick(all_colours) : engine::rng().pick(pool);
}

} // namespace

const char* item_picture_key(BallType type)
{
    switch (type) {
    case BallType::ice: return "ice";
    case BallType::dyer: return "dyer";
    case BallType::wave: return "wave";
    case BallType::iron: return "iron";
    default: return "bomb";
    }
}

ball::ball() : facesp_(place<Node>(*view_, {0, 0}, holder_z))
{
    show_holder(false);
}

void ball::setface(BallFace face)
{
    // Random is resolved before it is stored, so getface gives the colour that was drawn.
    face_ = face == BallFace::random ? random_colour() : face;
    show_holder(true);
    if (!is_spare_code(face_))
        show_picture(BattleManager::getBallNode(face_));
}

void ball::randomface(bool with_copy)
{
    if (with_copy)
        init_face(BallFace::random);
    else
        setface(BallFace::random);
}

void ball::set_type(BallType type)
{
    type_ = type;
    if (type != BallType::normal)
        showface(item_picture_key(type));
}

void ball::showface(const std::string& key)
{
    show_picture(BattleManager::getBallNode(key));
}

void ball::show_picture(const engine::Picture& picture)
{
    // The new sprite starts without the old one's actions, scale, rotation or tint, so a caller
    // that animates getfaceimg() must fetch it again after a change of picture.
    facesp_->remove_all_children();
    face1_ = facesp_->add<Sprite>(picture);
}

void ball::show_holder(bool shown)
{
    facesp_->set_visible(shown && !vanished_);
}

void ball::vanish()
{
    vanished_ = true;
    show_holder(false);
    set_freeze(false);
}

void ball::set_parent(Node& parent)
{
    parent.add_child(view_.ptr(), bubble_z);
    // set_position moves view_ alone, so the position has to be set before this call for the copy
    // to stand in the right place.
    if (initface_) {
        initface_->set_position(position_);
        parent.add_child(initface_.ptr(), bubble_z);
    }
}

void ball::set_parent2(Node& parent)
{
    view_->detach();
    parent.add_child(view_.ptr(), bubble_z);
}

void ball::set_position(Point position)
{
    position_ = position;
    view_->set_position(position);
}

void ball::set_visible(bool visible)
{
    if (!view_)
        return;
    // The copy goes as soon as the real bubble shows; otherwise both would be drawn.
    if (visible)
        initface_.reset();
    view_->set_visible(visible);
}

void ball::set_opacity(int opacity)
{
    if (face1_ && is_plain(face_))
        face1_->set_opacity(opacity);
}

void ball::set_Zorder(int z_order)
{
    view_->set_z_order(z_order);
}

void ball::set_freeze(bool frozen)
{
    freezeimg_.reset();
    if (!frozen)
        return;
    // While there is a copy, view_ may be hidden, and frost hung on it would be hidden too.
    Node& host = initface_ ? *initface_ : *view_;
    freezeimg_ = place(host, host.size().centre(), frost_z, BattleManager::getBallNode("freeze"));
}

void ball::face_fly(std::optional<grid::Slot> direction)
{
    constexpr Vec2 offsets[] = {{0, 6}, {-6, 0}, {-6, 6}, {6, 6}, {6, 0}, {6, -6}, {-6, -6}};
    constexpr double each_way = 0.05;
    const bool faceing = facesp_->has_actions();
    if (faceing)
        return;
    set_visible(true);
    // A slot's enum value is its index here, and no direction takes entry 0, so the table must
    // follow the order of grid::Slot.
    const Vec2 offset = offsets[direction ? static_cast<int>(*direction) : 0];
    facesp_->run(act::sequence({act::move_to(each_way, offset), act::move_to(each_way, {0, 0})}));
}

void ball::hide_tofly(Point from, double seconds)
{
    fly_stand_in(from, bubble_z, act::move_to(seconds, position_));
}

void ball::hide_tojump(Point from, double seconds)
{
    constexpr float height = 50;
    fly_stand_in(from, bubble_z, act::jump_to(seconds, position_, height, 1));
}

void ball::dyefly(ball& dyer)
{
    constexpr double way_in = 0.3;
    constexpr double way_back = 0.2;
    set_visible(true);
    fly_stand_in(position_, bubble_z - 1, act::move_to(way_in, dyer.position_), [this, &dyer] {
        // The first bubble to arrive turns the dye into its colour; later ones find that colour
        // and copy it.
        if (is_dye(dyer.face_))
            dyer.setface(colour_of_dye(dyer.face_));
        setface(dyer.face_);
        hide_tofly(dyer.position_, way_back);
    });
}

void ball::fly_stand_in(Point from, int z_order, const engine::Action& motion, Callback arrived)
{
    show_holder(false);
    const auto& picture = type_ == BallType::normal ? BattleManager::getBallNode(face_)
                                                    : BattleManager::getBallNode(item_picture_key(type_));
    const SpritePtr stand_in = place(*get_parent(), from, z_order, picture);
    stand_in->set_visible(view_->visible() && !vanished_);
    const auto land = lifetime_.guard([this, arrived = std::move(arrived)] {
        show_holder(true);
        if (arrived)
            arrived();
    });
    stand_in->run(act::sequence({motion, act::call(land), act::remove_self()}));
}

void ball::init_face(BallFace face)
{
    setface(face);
    // A spare code sets no picture, so face1_ may still be null here and must not be copied.
    if (!is_spare_code(face_))
        copy_picture();
    if (is_plain(face_) || is_spare_code(face_))
        view_->set_visible(false);
}

void ball::initshowface(const std::string& key)
{
    showface(key);
    copy_picture();
}

void ball::copy_picture()
{
    initface_ = std::make_shared<Sprite>(face1_->picture());
}

void ball::set_ininfaceShow(bool shown)
{
    if (initface_)
        initface_->set_visible(shown);
}

void ball::on_remove()
{
    // Pending landings are cancelled before the nodes they belong to are released.
    lifetime_.renew();
    initface_.reset();
    view_.reset();
}

} // namespace bw
