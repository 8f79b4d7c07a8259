// The timed actions that nodes run, and the ways to put them together. Times are in seconds.
#pragma once

#include "engine/action/action.h"
#include "engine/action/easing.h"
#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace engine::act {

// Given the node at the start, answers with the function that applies a progress from 0 to 1.
using Change = std::function<void(float progress)>;
Action tween(double seconds, std::function<Change(Node&)> begin, Action::Reverse reverse = {});

Action move_to(double seconds, Vec2 position);
// The moves "by" add up with whatever else moves the node meanwhile.
Action move_by(double seconds, Vec2 offset);
Action jump_by(double seconds, Vec2 offset, float height, int jumps);
Action jump_to(double seconds, Vec2 position, float height, int jumps);
// All three points are relative to the start.
Action bezier_by(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scale_to(double seconds, Vec2 scale);
Action scale_to(double seconds, float scale);
Action scale_by(double seconds, Vec2 factor);
Action scale_by(double seconds, float factor);

// The shorter way round.
Action rotate_to(double seconds, float degrees);
Action rotate_by(double seconds, float degrees);

Action fade_to(double seconds, int opacity);
// From transparent.
Action fade_in(double seconds);
Action fade_out(double seconds);
Action blink(double seconds, int times);

Action delay(double seconds);
// An empty callback does nothing.
Action call(std::function<void()> callback);
// A delay and then a call.
Action after(double seconds, std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action remove_self();

Action sequence(std::vector<Action> actions);
// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action forever(const Action& action);
Action ease(Ease curve, const Action& action);

} // namespace engine::act
