/*
 * Reads an animation's tracks, one per widget, and turns them into an action that poses those
 * widgets over time. Each track holds poses relative to the widget's rest, finds the pose for a
 * moment by easing between two neighbours, and applies it on top of the rest. The tracks are
 * shared and constant once read, so actions made from them carry no state of their own between
 * runs.
 */
#include "engine/widget/layout_animation.h"

#include "engine/action/actions.h"
#include "engine/core/clock.h"
#include "engine/widget/widget_builder.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Relative to the rest.
struct Pose {
    double time = 0;
    Ease ease = Ease::sine_in_out;
    Vec2 move{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
};

// What a key leaves out takes the neutral default, not the value of the pose before it.
Pose read_pose(const Json& key)
{
    Pose pose{.time = key["time"].as<double>()};
    if (key.has("ease")) {
        const auto ease = ease_named(key["ease"].as<std::string>());
        if (!ease)
            key["ease"].fail("unknown easing");
        pose.ease = *ease;
    }
    pose.move = key.get("move", pose.move);
    pose.scale = key.has("scale") ? read_scale(key["scale"]) : pose.scale;
    pose.rotation = key.get("rotation", pose.rotation);
    pose.opacity = key.get("opacity", pose.opacity);
    return pose;
}

} // namespace

// The poses of one widget, with the rest they are measured from.
class LayoutAnimation::Track {
public:
    Track(const NodePtr& widget, const Json& keys) : widget_(widget)
    {
        for (const Json& key : keys.items()) {
            const Pose pose = read_pose(key);
            // The first key is compared with the built-in pose at 0, so a negative time fails too.
            // Equal times pass and make a jump.
            if (pose.time < seconds())
                key.fail("poses go in the order of their times");
            poses_.push_back(pose);
            if (key.has("move"))
                position_ = widget->position();
            if (key.has("scale"))
                scale_ = widget->scale();
            if (key.has("rotation"))
                rotation_ = widget->rotation();
            if (key.has("opacity"))
                opacity_ = static_cast<float>(widget->opacity());
        }
    }

    double seconds() const { return poses_.back().time; }

    Pose pose_at(double time) const
    {
        // Finds the first pose strictly later than the time, so the two neighbours differ in time
        // and the division below cannot be by zero. Among poses at the same moment the last one
        // counts. Negative times are raised to 0, where the built-in pose guarantees a
        // predecessor.
        const auto next = std::ranges::upper_bound(poses_, std::max(time, 0.0), {}, &Pose::time);
        if (next == poses_.end())
            return poses_.back();
        const Pose& last = *std::prev(next);
        // The easing belongs to the pose being approached. With poses at 1 and 3, time 2 is
        // halfway, and 0.5 goes through the later pose's easing.
        const auto share = static_cast<float>(eased(next->ease, (time - last.time) / (next->time - last.time)));
        return {.move = glm::mix(last.move, next->move, share),
                .scale = glm::mix(last.scale, next->scale, share),
                .rotation = std::lerp(last.rotation, next->rotation, share),
                .opacity = std::lerp(last.opacity, next->opacity, share)};
    }

    // Move and rotation add to the rest, while scale and opacity multiply it: a rest opacity of
    // 200 under a pose of 0.5 gives 100. Working from the rest instead of the present value keeps
    // repeated calls from piling up.
    void strike(const Pose& pose) const
    {
        // The track does not keep its widget alive, so one that is gone is skipped.
        const NodePtr widget = widget_.lock();
        if (!widget)
            return;
        if (position_)
            widget->set_position(*position_ + pose.move);
        if (scale_)
            widget->set_scale(*scale_ * pose.scale);
        if (rotation_)
            widget->set_rotation(*rotation_ + pose.rotation);
        if (opacity_)
            widget->set_opacity(static_cast<int>(std::lround(*opacity_ * pose.opacity)));
    }

private:
    std::weak_ptr<Node> widget_;
    // Begins with a neutral pose at time 0, so the list is never empty and a track whose first key
    // is later sets out from the rest.
    std::vector<Pose> poses_{Pose{}};
    // The rest, for those properties only that a pose names.
    std::optional<Vec2> position_;
    std::optional<Vec2> scale_;
    std::optional<float> rotation_;
    std::optional<float> opacity_;
};

LayoutAnimation::LayoutAnimation(const Json& description, const Node& root)
    : loops_(description.get("loop", false)), automatic_(description.get("auto", false))
{
    std::vector<Track> tracks;
    for (const auto& [name, keys] : description["tracks"].members()) {
        const NodePtr widget = root.find(name);
        if (!widget)
            keys.fail("there is no such widget");
        // The longest track sets the length; shorter ones hold their last pose until it ends.
        seconds_ = std::max(seconds_, tracks.emplace_back(widget, keys).seconds());
    }
    if (seconds_ < 1.0 / steps_per_second)
        description.fail("an animation needs to last some time");
    tracks_ = std::make_shared<const std::vector<Track>>(std::move(tracks));
}

Action LayoutAnimation::action() const
{
    // The closures share the tracks, so an action stays valid after this object is gone. The node
    // that runs it is ignored, as each track knows its widget.
    const auto start = [tracks = tracks_](Node&, const bool&) -> Action::Player {
        const auto show = [tracks](double time) {
            for (const Track& track : *tracks)
                track.strike(track.pose_at(time));
        };
        show(0);
        return show;
    };
    const Action once(seconds_, start);
    return loops_ ? act::forever(once) : once;
}

// A default pose is neutral, so striking it writes back the recorded rest of the properties that
// the keys name.
void LayoutAnimation::return_to_rest() const
{
    for (const Track& track : *tracks_)
        track.strike({});
}

} // namespace engine
