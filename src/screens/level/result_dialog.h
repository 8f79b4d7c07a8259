// The end of a won story level: it awards the stars, keeps the best result, and leads on, back or to a retry.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Result final : public SlidingDialog {
public:
    // 0 for a level without a record.
    static int currstar(int score, int level);

    yq_Result();

    void show() override;
    // Also enters the win of BattleManager::battleId() in the player record.
    void setshow(int score) override;
    void onhide(Callback on_hidden) override;
    // To the map.
    void closeFunc() override;

private:
    void settle_story_level(int level, int score);
    void settle_endless_run(int score);
    // One after the other.
    void showStar(int count);
    void light_star(int number);
    // Calls off the stars that are still to come, and removes the effects.
    void calm_stars();
    void tryFunc();
    void contineFunc();
    void go_on_behind_curtain(int level);

    GUIbutton& tryItem;
    GUIbutton& contineItem;
    NodePtr tips_bg;
    NodePtr Panel_star;
    std::vector<OwnedNode<>> star_effects_;
};

} // namespace bw
