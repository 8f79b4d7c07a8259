/*
 * Scrolls a content node inside a clipped view and stacks a list's rows in such a content. Drags,
 * wheel glides and timed scrolls all end in set_offset, which clamps the offset, moves the content
 * and tells the listener. A touch first passes through intercepts, which decides whether the view
 * takes it; respond then follows the finger, and update measures its speed and carries the glide
 * on after release. A list measures its rows, sizes the content to them and then places them.
 */
#include "engine/widget/scroll_view.h"

#include "engine/action/actions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr int content_tag = -1;
// Equal to the content's tag without a clash, since one marks a child and the other an action.
constexpr int scroll_action_tag = -1;

// A finger on a button may wander this far before it drags.
constexpr float tap_slop = 12;
// What is left of a glide's speed after a step.
constexpr float friction = 0.95f;
constexpr float slowest_glide = 0.3f;
// A touch on content that glides faster than this only stops it.
constexpr float fastest_tappable_glide = 4;
constexpr float distance_per_notch = 120;

} // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction)
{
    set_touch_enabled(true);
    set_clips_children(true);
    add()->set_tag(content_tag);
}

Node& ScrollView::content() const
{
    return *child_by_tag(content_tag);
}

void ScrollView::set_content_size(Size size)
{
    content_size_ = size;
    on_resize();
}

void ScrollView::on_resize()
{
    // Raising each side to the view's own keeps range() from going below 0, which the clamp in
    // set_offset relies on.
    content().set_size({std::max(content_size_.width, size().width), std::max(content_size_.height, size().height)});
    // Clamps the old offset to the new range and moves the content to match.
    set_offset(offset_);
}

float ScrollView::range() const
{
    return vertical() ? content().size().height - size().height : content().size().width - size().width;
}

float ScrollView::percent() const
{
    return range() > 0 ? offset_ / range() * 100 : 0;
}

void ScrollView::set_offset(float offset)
{
    offset_ = std::clamp(offset, 0.f, range());
    // With y upwards, content 1000 high in a view of 300 sits at -700 to show its top, and at
    // offset 700 it sits at 0 to show its end.
    const float top_aligned = size().height - content().size().height;
    const Vec2 position = vertical() ? Vec2{0, top_aligned + offset_} : Vec2{-offset_, top_aligned};
    // An unchanged position returns early, so pushing against an end does not call the listener.
    if (position == content().position())
        return;
    content().set_position(position);
    listener_();
}

void ScrollView::halt()
{
    speed_ = 0;
    stop_actions(scroll_action_tag);
}

void ScrollView::scroll_to_percent(float percent, double seconds)
{
    halt();
    // The range is read anew at each call, so the target follows a content that grows: 50 percent
    // of a range of 700 is 350, and of 900 it is 450.
    const auto approach = [this, percent, from = offset_](float progress) {
        set_offset(std::lerp(from, range() * percent / 100, progress));
    };
    if (seconds > 0)
        run(act::tween(seconds, [approach](Node&) { return approach; }), scroll_action_tag);
    else
        approach(1);
}

// Grows as the finger moves the way that brings later content into view.
float ScrollView::offset_under(Vec2 on_screen) const
{
    const Vec2 point = to_local(on_screen);
    return vertical() ? point.y : -point.x;
}

bool ScrollView::intercepts(const Touch& touch)
{
    if (!touch_enabled() || range() <= 0)
        return false;
    if (touch.phase == TouchPhase::began) {
        // Read before respond, which halts the glide and sets the speed to 0.
        const bool gliding = std::abs(speed_) > fastest_tappable_glide;
        // Notes where the finger went down, even when the press is left to a child.
        respond(touch);
        dragging_ = gliding;
        return gliding;
    }
    // While the view has not taken the touch, finger_ stays where the press began, so slow
    // movements add up: 5 and then 8 units make 13, which passes the slop of 12.
    if (touch.phase != TouchPhase::moved || std::abs(offset_under(touch.point) - finger_) <= tap_slop)
        return false;
    respond(touch);
    return true;
}

void ScrollView::respond(const Touch& touch)
{
    const float finger = offset_under(touch.point);
    // Swaps in the new finger position and yields the distance from the old one. On taking over a
    // touch this includes the slop, so the content catches up with the finger.
    const float moved = finger - std::exchange(finger_, finger);
    dragging_ = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    if (touch.phase == TouchPhase::began) {
        halt();
        dragged_in_step_ = 0;
    } else if (touch.phase == TouchPhase::moved) {
        dragged_in_step_ += moved;
        set_offset(offset_ + moved);
    }
    // Needed on release as well, because the glide runs in update.
    set_updating(true);
}

// The wheel starts a glide of the right length, which is smoother than a jump.
bool ScrollView::on_wheel(float notches)
{
    if (!touch_enabled() || range() <= 0)
        return false;
    stop_actions(scroll_action_tag);
    // Friction leaves 0.95 of the speed after each step, so a glide covers about speed / 0.05 in
    // all. One notch adds 6 units a step, for a little under 120 in total because the slow tail is
    // cut off. Further notches add to the speed.
    speed_ -= notches * distance_per_notch * (1 - friction);
    set_updating(true);
    return true;
}

void ScrollView::update()
{
    // The finger moves the content itself here, and only the speed is measured. A drag of 8 units
    // from rest gives 4, and a following step without movement gives 2, so a finger that pauses
    // before lifting leaves little glide.
    if (dragging_) {
        // Smoothed, because a finger is not reported in every step.
        speed_ = std::midpoint(speed_, std::exchange(dragged_in_step_, 0.f));
        return;
    }
    const float before = offset_;
    set_offset(offset_ + speed_);
    speed_ *= friction;
    // An offset that did not change means that an end was reached or there was no speed, so the
    // updates can stop.
    if (offset_ == before || std::abs(speed_) < slowest_glide) {
        speed_ = 0;
        set_updating(false);
    }
}

// The order of the rows is their z-order.
void ListView::insert_row(const NodePtr& row, std::size_t index)
{
    // A copy, since adding the child changes the list that rows() refers to.
    std::vector<NodePtr> in_order = rows();
    // An index past the end appends.
    in_order.insert(in_order.begin() + static_cast<std::ptrdiff_t>(std::min(index, in_order.size())), row);
    content().add_child(row);
    for (int place = 0; const NodePtr& each : in_order)
        each->set_z_order(place++);
    arrange();
}

void ListView::clear()
{
    content().remove_all_children();
    arrange();
}

void ListView::set_gap(float gap)
{
    gap_ = gap;
    arrange();
}

void ListView::arrange()
{
    const auto length_of = [this](const Rect& box) { return vertical() ? box.height : box.width; };
    // Starting at minus one gap cancels the one too many that the loop adds: three rows of 50 with
    // gaps of 10 make -10 + 180 = 170.
    float length = -gap_;
    for (const NodePtr& row : rows())
        length += length_of(row->box_in_parent()) + gap_;
    // The side across the rows is given as 0, which set_content_size raises to the view's.
    set_content_size(vertical() ? Size{0, length} : Size{length, 0});

    // Read after the resize, as the content may be larger than the rows need, and the first row
    // has to start at its real top.
    const Size room = content().size();
    float start = 0;
    for (const NodePtr& row : rows()) {
        const Rect box = row->box_in_parent();
        const float middle = start + length_of(box) / 2;
        const Vec2 centre = vertical() ? Vec2{room.width / 2, room.height - middle} : Vec2{middle, room.height / 2};
        // Moves the row by the distance between its box's centre and the wanted one, so its
        // position need not be its centre.
        row->set_position(row->position() + centre - box.centre());
        start += length_of(box) + gap_;
    }
}

} // namespace engine
