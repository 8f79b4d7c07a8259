// A fortress whose animation shows, once a second, how badly the level says it is hurt.
#pragma once

#include "action_scene/gun_game/piece.h"

namespace bw {

class fortress final : public GunGamePiece {
public:
    fortress() { m_state = action_config::STATE_ATTACK1; }

    void on_enter_world() override;
    void Update() override;
    // An unchanged state does nothing.
    void set_state(std::string_view state) override;
    // Every state loops.
    void update_animation() override { play_state(false); }
};

} // namespace bw
