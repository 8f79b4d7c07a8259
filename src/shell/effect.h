// A sprite that plays the frame animations of a model, such as a bomb's blast.
#pragma once

#include "engine/core/lifetime.h"
#include "shell/effect_frame_table.h"
#include "shell/engine_names.h"

#include <optional>
#include <string>

namespace bw {

// The parent owns the sprite, so an effect that is played once need not be kept: it plays out and leaves.
class Effect {
public:
    explicit Effect(std::string model_name) : m_animations(std::move(model_name)) {}
    virtual ~Effect() = default;

    // Null once the effect is destroyed.
    const SpritePtr& get_real_sprite() const { return m_real_sprite; }
    const SpritePtr& get_main_model_slot() const { return m_real_sprite; }

    void set_parent(const NodePtr& parent);
    void set_position(float x, float y);
    void set_scale(float factor);
    // For actions that have not been played yet.
    void setAnimationPlaySpeed(double seconds_per_frame) { m_animations.seconds_per_frame = seconds_per_frame; }

    // Loops, or plays once and then destroys the effect, or with `hide_only` hides it.
    void play(const std::string& action, bool once = false, std::optional<float> angle = {}, bool hide_only = false);

    virtual void destroy();
    bool m_is_destroy() const { return !m_real_sprite; }

private:
    SpritePtr m_real_sprite = std::make_shared<Sprite>();
    ModelAnimations m_animations;
    engine::Lifetime lifetime_;
};

} // namespace bw
