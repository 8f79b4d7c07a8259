// The battle context: what the scenes, the bubbles, the HUD and the screens share, and the running level's grid.
#pragma once

#include "battle/rules/grid.h"
#include "engine/render/picture.h"
#include "levels/battle_config.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class BattleScene;
class FightUI;
class boss;
class hitchball;

// In an endless run, `won` stands for a chunk that is used up and waits for the next.
enum class WinState { lost = -1, playing = 0, won = 1 };

// Grid bubbles belong to their layer, and stay valid for as long as it does.
using Bubbles = std::vector<hitchball*>;

class BattleManager {
public:
    // Loads the bubble pictures, which are kept for the run.
    static void init();
    // The picture of face 0 for a key that has none.
    static const engine::Picture& getBallNode(const std::string& key);
    static const engine::Picture& getBallNode(BallFace face);

    // The story level being played, or last played.
    static int& battleId();
    static int& score();
    static WinState& isWin();
    // Puddings collected; in a boss level, 1 once the boss is beaten.
    static int& hitKeyNum();
    // Shots left and seconds left.
    static int& shootnum();
    static double& beginTime();
    // The colours that random bubbles are drawn from; all seven when empty.
    static std::vector<BallFace>& ranballist();
    // Whether the level is in play. The HUD counts shots and time only then.
    static bool& isbegin();
    static bool& isUnlimit();
    static int inBattleGold();
    // -1 starts the count again.
    static void addinBattleGold(int gold);

    // Each is null while there is none.
    static BattleScene*& battle();
    static bw::boss*& boss();
    static FightUI*& fightUI();

    // Every grid bubble, oldest first. Several rules take the first that fits, so the order is part of the game.
    static Bubbles& gethitchlist();
    static void addhitch(hitchball& bubble);
    static void removehitch(const hitchball& bubble);

    // The bubbles that the running drop test has found loose.
    static Bubbles& getfalllist();
    static void addfall(hitchball& bubble);
    static void removefall(const hitchball& bubble);
    static void removeallfall();

    // The height of the bubble layer, and the slots of the row that hangs from its top, from the left.
    static double topheight();
    static void set_topheight(double height);
    static std::array<hitchball*, grid_columns>& gettophook();
    static std::array<Point, grid_columns> gettopoint();

    static hitchball* get_hitball_bypoint(Point point);
    // The y of the lowest centre; `topheight` in an empty grid.
    static double get_bottomLine();
    // What a blast of that radius takes, the bomb included. Puddings and the boss are spared.
    static Bubbles get_hb_bydis(const hitchball& bomb, double radius);
    // The boss's cell, or the first pudding.
    static hitchball* get_boss(WinType goal);
    // The free top slot nearest to the middle.
    static std::optional<Point> get_topemptyhook();
    static hitchball* get_nearemptyball(const hitchball& bubble);
    // Where the boss in that cell puts its next bubble.
    static std::optional<Point> boss_spitball(const hitchball& cell);

    static void init_hook_allhitch();
    static void set_freezeAllBall(bool frozen);
    // Hides the detached copies that a layer at this offset holds above the screen; -1 shows them all.
    static void hide_ball(double offset);
    static void clearAll();

    // The drop test: whatever no longer hangs from the top row falls, and the turn ends.
    static void set_willfall();

private:
    static void initBallNode();
    static void go_fall();
};

} // namespace bw
