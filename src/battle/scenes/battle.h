// The scene of a story level: its goal and limit, its boss and tutorial, the win and the loss.
#pragma once

#include "battle/rules/reach.h"
#include "battle/scenes/battle_scene.h"

namespace bw {

class WinShow;

class battle final : public BattleScene {
public:
    // Builds level BattleManager::battleId(), in place of any running battle. A number without a record builds nothing.
    static void enter();

    battle();
    ~battle() override;

    const BattleConfig* battleCfg() const override { return &battleCfg_; }
    bool keeps_sinking() const override;
    void relive() override;
    void game_over() override;
    void closeTeach() override;

private:
    void init_battle() override;
    void init_boss();
    void intro_began() override;
    void intro_ended() override;
    Blast big_blast() const override { return {.radius = reach::story_blast, .scale = 2}; }

    void showTeach();
    void touch_ended(Point point) override;
    void banner_passed() override;

    bool present_result() override;
    void checkResult();
    // The shots or seconds left, in a level that limits either.
    std::optional<double> allowance_left() const;
    void showWin();
    void win_eff();
    void showDead();

    BattleConfig battleCfg_;
    std::unique_ptr<boss> boss_;
    std::unique_ptr<WinShow> win_show_;
};

} // namespace bw
