/*
 * Plays one fixed sound whatever the step, and scatters five copies of an effect over a fixed
 * rectangle.
 */
#include "action_scene/spells/skill_manager.h"

#include "action_scene/play_effect.h"
#include "engine/core/random.h"
#include "shell/audio_manager.h"

namespace bw {

void SkillManager::play_skill_music(int /*step*/)
{
    AudioManager::playEffect("sounds/gongji.mp3");
}

void SkillManager::playAllScreenEff()
{
    constexpr int bursts = 5;
    constexpr glm::ivec2 low{100, 100};
    constexpr glm::ivec2 high{1180, 620};
    // The points use the cosmetic generator, leaving engine::rng(), which decides launches,
    // undisturbed.
    engine::Random& random = engine::cosmetic_rng();
    for (int burst = 0; burst < bursts; ++burst)
        play_effect_once("effect2", {random.between(low.x, high.x), random.between(low.y, high.y)});
}

} // namespace bw
