// The sprites that draw an entity and play the frame animations of "models/NAME.json".
#pragma once

#include "shell/effect.h"

namespace bw {

class Model {
public:
    explicit Model(std::string model_name);

    // Carries the whole model. Null once that is destroyed.
    const SpritePtr& get_real_sprite() const { return m_real_sprite.ptr(); }
    const SpritePtr& get_main_model_slot() const { return m_main_model_slot; }
    // An effect above the model's head.
    Effect& get_up_effect_slot() { return m_up_effect_slot; }

    // Also ends the animation.
    void remove_sprite();
    void set_parent(const NodePtr& parent);
    void set_position(Vec2 position);
    void set_mrror(bool mirrored);

    // Loops, or plays once and then calls back. An action that the model lacks leaves the current one running.
    void play(const std::string& action, bool once = false, Callback callback = {});

    // From then on, every operation does nothing.
    void destroy() { m_real_sprite.reset(); }
    bool m_is_destroy() const { return !m_real_sprite; }

private:
    OwnedNode<Sprite> m_real_sprite = std::make_shared<Sprite>();
    SpritePtr m_main_model_slot = m_real_sprite->add<Sprite>();
    Effect m_up_effect_slot{"effect5"};
    ModelAnimations m_animations;
};

} // namespace bw
