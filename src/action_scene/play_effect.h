// The one-off effects that spells and guns show.
#pragma once

#include "shell/effect.h"
#include "shell/layer_manager.h"

namespace bw {

// The action that every effect model of the action scene has.
inline constexpr const char* effect_action = "playeffect";

// On the effect layer, turned clockwise. It leaves when it has played, or at once if the model has nothing to play.
inline void play_effect_once(const std::string& model_name, Vec2 point, float degrees = 0)
{
    Effect effect(model_name);
    effect.set_parent(LayerManager::get_layer_effect());
    effect.set_position(point.x, point.y);
    effect.play(effect_action, true, degrees);
    if (!effect.get_real_sprite()->has_actions())
        effect.destroy();
}

} // namespace bw
