// The sound of a skill, and a burst of effects all over the scene.
#pragma once

namespace bw {

enum class skill_state { COMMON_STATE, SKILL1_STATE, SKILL2_STATE, SKILL3_STATE, NOW_STATE = COMMON_STATE };

class SkillManager {
public:
    static void init() {}
    // Every step of a combo sounds the same.
    static void play_skill_music(int step = 1);
    static void playAllScreenEff();
};

} // namespace bw
