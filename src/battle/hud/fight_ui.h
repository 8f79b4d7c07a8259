// The head-up display of a level: score, goal, shots or clock, and the buttons for boosters and extras.
#pragma once

#include "battle/battle_windows.h"
#include "battle/hud/shop_item.h"
#include "battle/lesson.h"
#include "engine/core/lifetime.h"
#include "engine/scene/radial_progress.h"
#include "levels/battle_config.h"
#include "shell/timer.h"
#include "ui/window/dlgbase.h"

#include <array>

namespace bw {

// Its tick is also the clock of a timed level, so whatever stops the tick stops the time.
class DlgFightUI final : public Dlgbase, public FightUI {
public:
    DlgFightUI();

    void show() override;
    void onhide(Callback on_hidden) override;

    void setCfg() override;
    void gostar() override;
    void show_item() override;
    void stop() { timer.stop(); }

private:
    static constexpr const char* tap_sound = "sounds/checkItem.mp3";

    void lay_out_mode();
    void lay_out_goal();

    void Updata();
    void checkBar();
    void show_goal_progress();
    void count_shots();
    void count_time();
    void checkTimeBar();
    void showSoon();
    void hide_warnings();

    // The buttons are in fight_ui_buttons.cpp.
    void pauseFun();
    void changeFun();
    void addtimeFun();
    void addballFun();
    void BuyWave();
    void ItemUse(BallType booster);
    bool accept_tap() const;
    void buy_extra(ShopItem extra, Lesson taught_by);
    void after_overlay(Lesson taught_by, Callback action);
    void halt_play();
    void open_shop(ShopItem item);

    bw::timer timer;
    // Whether the buttons work yet. It is not BattleManager::isbegin(), which says whether the level is in play.
    bool isbegin = false;
    // Nothing in an endless run.
    std::optional<BattleConfig> cfg;
    engine::Lifetime level_lifetime_;

    LabelPtr pointFnt = get<Label>("topbar/point_fnt");
    LabelPtr scoreFnt = get<Label>("topbar/score_fnt");
    WidgetPtr targetImg = get("topbar/target_img");
    LabelPtr targetFnt = get<Label>("topbar/target_fnt");
    LoadingBarPtr targetBar = get<LoadingBar>("topbar/target_bar");
    WidgetPtr star1 = get("topbar/star_1");
    WidgetPtr star2 = get("topbar/star_2");
    WidgetPtr star3 = get("topbar/star_3");

    WidgetPtr clockImg = get("clock_img");
    LabelPtr lasttimeFnt = get<Label>("clock_img/lasttime_fnt");
    WidgetPtr needleImg = get("clock_img/needle_img");
    std::shared_ptr<engine::RadialProgress> timebar;
    WidgetPtr lastballImg = get("lastball_img");
    LabelPtr lastballFnt = get<Label>("lastball_img/lastball_fnt");
    WidgetPtr soon_img1 = get("soon_img1");
    WidgetPtr soon_img2 = get("soon_img2");

    GUIbutton& addtimeBtn = add_button("addtime_btn", [this] { addtimeFun(); });
    GUIbutton& addballBtn = add_button("addball_btn", [this] { addballFun(); });
    GUIbutton& waveBtn = add_button("wave_btn", [this] { BuyWave(); });
    // In the order of `boosters`.
    std::array<LabelPtr, boosters.size()> itemNums;
};

} // namespace bw
