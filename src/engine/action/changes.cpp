// The actions that change one thing about a node.
#include "engine/action/actions.h"

#include "engine/core/fault.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

// Exact at both ends.
template <class Value>
Value mix(Value from, Value to, float progress)
{
    return from * (1 - progress) + to * progress;
}

// Rounds to the nearest step instead of cutting off: halfway from 0 to 255 is 127.5, which gives
// 128.
int mix_channel(int from, int to, float progress)
{
    return static_cast<int>(std::lround(mix<float>(from, to, progress)));
}

// Keeps the node on a path of offsets from its start, which shifts with whatever else moves the node.
template <class Path>
Change follow(Node& node, Path offset_at)
{
    return [&node, offset_at, start = node.position(), left_at = node.position()](float progress) mutable {
        // Whatever moved the node since the last call is added to the start. If it was left at x
        // 10 and is found at 15, a start of 0 becomes 5, and a next offset of 20 puts it at 25.
        start += node.position() - left_at;
        left_at = start + offset_at(progress);
        node.set_position(left_at);
    };
}

Change jump(Node& node, Vec2 offset, float height, int jumps)
{
    return follow(node, [=](float progress) {
        // The place within the present jump, from 0 up to 1. With no jumps it stays 0, which
        // leaves a straight move.
        const float within = std::fmod(progress * jumps, 1.f);
        // The height is a parabola that peaks halfway through a jump. With two jumps, progress
        // 0.25 is at full height and progress 1 wraps to 0, so the node lands exactly on the
        // offset.
        return offset * progress + Vec2{0, height * 4 * within * (1 - within)};
    });
}

Change rescale(Node& node, Vec2 to)
{
    return [&node, from = node.scale(), to](float progress) { node.set_scale(mix(from, to, progress)); };
}

Change turn(Node& node, float from, float to)
{
    return [&node, from, to](float progress) { node.set_rotation(mix(from, to, progress)); };
}

Change fade(Node& node, int from, int to)
{
    return [&node, from, to](float progress) { node.set_opacity(mix_channel(from, to, progress)); };
}

// A tween of no length: the change is made when the player is called, not when the action is
// started.
Action instant(std::function<void(Node&)> change, Action::Reverse reverse = {})
{
    const auto begin = [change = std::move(change)](Node& node) -> Change {
        return [&node, change](float) { change(node); };
    };
    return tween(0, begin, std::move(reverse));
}

} // namespace

Action tween(double seconds, std::function<Change(Node&)> begin, Action::Reverse reverse)
{
    // begin() runs at each start, so one action reads the node's state afresh for every run.
    const auto start = [seconds, begin = std::move(begin)](Node& node, const bool&) -> Action::Player {
        // Without a length there is nothing to divide by, and the change goes straight to its end.
        return [seconds, change = begin(node)](double now) { change(seconds > 0 ? now / seconds : 1); };
    };
    return {seconds, start, std::move(reverse)};
}

Action move_to(double seconds, Vec2 position)
{
    return tween(seconds, [=](Node& node) -> Change {
        return [&node, from = node.position(), position](float progress) {
            // The end is set directly, because adding the difference back to `from` could miss it
            // by a rounding error. The positions are absolute, so this overrides other moves of
            // the node.
            node.set_position(progress == 1 ? position : from + (position - from) * progress);
        };
    });
}

Action move_by(double seconds, Vec2 offset)
{
    // A jump without height, which brings along the adding up with other moves and the reverse.
    return jump_by(seconds, offset, 0, 0);
}

Action jump_by(double seconds, Vec2 offset, float height, int jumps)
{
    return tween(
        seconds, [=](Node& node) { return jump(node, offset, height, jumps); },
        [=] { return jump_by(seconds, -offset, height, jumps); });
}

Action jump_to(double seconds, Vec2 position, float height, int jumps)
{
    // The offset is taken when the run starts. As the path follows offsets, another move during
    // the run shifts the landing point too.
    return tween(seconds, [=](Node& node) { return jump(node, position - node.position(), height, jumps); });
}

Action bezier_by(double seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    // A cubic curve whose first point is the start itself, an offset of zero, and so needs no term
    // of its own.
    const auto curve = [=](float t) {
        const float rest = 1 - t;
        return control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) + end * (t * t * t);
    };
    // Backwards the path starts at `end`, so the control points swap and are measured from there.
    // Controls (0, 10) and (20, 10) with end (20, 0) become (0, 10) and (-20, 10) with end (-20,
    // 0).
    return tween(
        seconds, [=](Node& node) { return follow(node, curve); },
        [=] { return bezier_by(seconds, control2 - end, control1 - end, -end); });
}

Action scale_to(double seconds, Vec2 scale)
{
    return tween(seconds, [=](Node& node) { return rescale(node, scale); });
}

Action scale_to(double seconds, float scale)
{
    return scale_to(seconds, Vec2{scale, scale});
}

Action scale_by(double seconds, Vec2 factor)
{
    // The target is fixed at the start from the scale at that moment. Reversing divides by the
    // factor, so it needs factors other than 0.
    return tween(
        seconds, [=](Node& node) { return rescale(node, node.scale() * factor); },
        [=] { return scale_by(seconds, 1.f / factor); });
}

Action scale_by(double seconds, float factor)
{
    return scale_by(seconds, Vec2{factor, factor});
}

Action rotate_to(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // Shifts the starting angle by full turns to within 180 degrees of the target. From 350 to
        // 10 the remainder of 340 is -20, so the node turns from -10 to 10 instead of going back
        // through 340.
        return turn(node, degrees + std::remainder(node.rotation() - degrees, 360.f), degrees);
    });
}

Action rotate_by(double seconds, float degrees)
{
    return tween(
        seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); },
        [=] { return rotate_by(seconds, -degrees); });
}

Action fade_to(double seconds, int opacity)
{
    return tween(seconds, [=](Node& node) { return fade(node, node.opacity(), opacity); });
}

Action fade_in(double seconds)
{
    return tween(
        seconds, [](Node& node) { return fade(node, 0, 255); }, [=] { return fade_out(seconds); });
}

Action fade_out(double seconds)
{
    // Starts from the present opacity, so a half-transparent node doesn't flash up first. Its
    // reverse still runs from 0 to 255.
    return tween(
        seconds, [](Node& node) { return fade(node, node.opacity(), 0); }, [=] { return fade_in(seconds); });
}

Action blink(double seconds, int times)
{
    const auto begin = [times](Node& node) -> Change {
        return [&node, times, was_visible = node.visible()](float progress) {
            // Each cycle is hidden for its first half and visible for the rest. The end restores
            // the visibility found at the start, so a hidden node ends hidden.
            node.set_visible(progress >= 1 ? was_visible : std::fmod(progress * times, 1.f) > 0.5f);
        };
    };
    return tween(seconds, begin, [=] { return blink(seconds, times); });
}

Action delay(double seconds)
{
    return {seconds, [](Node&, const bool&) { return [](double) {}; }, [=] { return delay(seconds); }};
}

Action call(std::function<void()> callback)
{
    if (!callback)
        return delay(0);
    // The callback has its own guard, so its failure does not reach the one in
    // RunningAction::step(), which would end the whole run. The reverse makes the same call.
    return instant([callback](Node&) { guarded(callback); }, [callback] { return call(callback); });
}

Action after(double seconds, std::function<void()> callback)
{
    return sequence({delay(seconds), call(std::move(callback))});
}

Action place(Vec2 position)
{
    return instant([position](Node& node) { node.set_position(position); });
}

Action show()
{
    // The function `hide` is passed, not an action made by it: show() and hide() would otherwise
    // build each other without end.
    return instant([](Node& node) { node.set_visible(true); }, hide);
}

Action hide()
{
    return instant([](Node& node) { node.set_visible(false); }, show);
}

Action remove_self()
{
    return instant([](Node& node) { node.remove_from_parent(); });
}

} // namespace engine::act
