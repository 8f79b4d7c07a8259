// An effect that flies to a point and hurts each entity that it passes, once.
#pragma once

#include "shell/effect.h"
#include "shell/timer.h"

#include <set>

namespace bw {

// Always made with std::make_shared.
class FireBall final : public Effect, public std::enable_shared_from_this<FireBall> {
public:
    explicit FireBall(std::string model_name);

    void check_attack();
    void update() { check_attack(); }
    // It must have a parent. The flight keeps it alive, and ends by destroying it.
    void moveto(Vec2 target);
    void destroy() override;

private:
    timer m_timer;
    std::set<int> m_attack_list;
};

} // namespace bw
