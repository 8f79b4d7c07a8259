// The engine's most common names, for use without their namespace throughout the game.
#pragma once

#include "engine/action/actions.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/owned_node.h"
#include "engine/scene/sprite.h"

#include <functional>

namespace bw {

namespace act = engine::act;

using engine::anchor_centre;
using engine::Color;
using engine::Ease;
using engine::Node;
using engine::NodePtr;
using engine::OwnedNode;
using engine::Rect;
using engine::screen_centre;
using engine::screen_size;
using engine::Size;
using engine::Sprite;
using engine::SpritePtr;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

// A step to take later; it may be empty.
using Callback = std::function<void()>;

} // namespace bw
