// The scene of an endless run: chunk after chunk of rising difficulty, until a bubble passes the dead line.
#pragma once

#include "battle/rules/reach.h"
#include "battle/scenes/battle_scene.h"
#include "shell/timer.h"

namespace bw {

class unlimitFallayer;

class unlimitBattle final : public BattleScene {
public:
    // Starts a run, in place of any running battle.
    static void enter();

    // The difficulty of the chunks that are picked from now on.
    int currlevel() const { return currlevel_; }

    bool keeps_sinking() const override { return true; }
    void pause(bool paused) override;
    void game_over() override;
    void closeTeach() override;

private:
    void init_battle() override;
    void intro_ended() override;
    Blast big_blast() const override { return {.radius = reach::endless_blast, .scale = 4}; }
    bool present_result() override;
    void showDead();

    std::unique_ptr<unlimitFallayer> make_layer(double screenNum);
    // Hangs the next chunk unless a turn is still playing out. `bottom` is the lowest bubble's height on the screen.
    void checkCanChange(double bottom);
    void showWin(double bottom);
    void reInit_fallayer(double bottom);

    int currlevel_ = 1;
    timer levelupTimer_;
};

} // namespace bw
