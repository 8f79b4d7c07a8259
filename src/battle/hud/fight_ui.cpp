// What the HUD shows, and its tick.
#include "battle/hud/fight_ui.h"

#include "battle/bubbles/ballgun.h"
#include "battle/field_assets.h"
#include "battle/layers/bubble_layer.h"
#include "battle/place.h"
#include "battle/scenes/battle_scene.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {
namespace {

constexpr int stage_text = 12;
constexpr int score_text = 53;
constexpr int shots_text = 54;
constexpr int endless_text = 212;
constexpr int endless_hint_text = 213;

// This is both the timer's interval and the time count_time() takes off the clock at each tick, so
// one constant has to serve both.
constexpr double tick_seconds = 0.5;
// The warning starts with this many shots or seconds left.
constexpr int few_left = 10;
// When the second pages of two tutorials open.
constexpr int lesson_shots = 3;
// This must be a multiple of tick_seconds, because count_time() tests for it with an exact
// comparison.
constexpr double lesson_seconds = 9;
// It offers no extra shots.
constexpr int first_level = 1;

constexpr float bar_left = 90;
constexpr int bar_width = 460;
constexpr float star_1_y = 10;
constexpr float star_2_y = 20;
constexpr Vec2 clock_centre{70, 60};

// The names stand in the order of `boosters`, since the constructor pairs the two arrays by index.
constexpr std::array<const char*, boosters.size()> booster_buttons{"bomb_btn", "color_btn", "iron_btn"};

// The share of `full` that `part` is of `whole`, rounded down.
float share(double part, double whole, int full)
{
    // A `whole` of zero or less yields `full`, which also avoids a division by zero. Otherwise 150
    // of 400 on a length of 460 gives floor(172.5), so 172. Nothing caps the result: a `part`
    // above `whole` gives more than `full`.
    return static_cast<float>(whole > 0 ? std::floor(part * full / whole) : full);
}

void offer(const GUIbutton& button, bool offered)
{
    button.setVisible(offered);
    button.setTouchEnabled(offered);
}

void open_second_page(Lesson taught)
{
    // The tick can find the same count several times in a row; the test of showing() keeps it from
    // opening the page again while the overlay is up.
    if (taught.is_this_level() && !taught.showing())
        GameUIManager::setshow_window(taught.key, 2);
}

} // namespace

DlgFightUI::DlgFightUI() : Dlgbase("CUI/DlgFightUI.json")
{
    add_text("point_lable", stage_text);
    add_label("score_lable", score_text);
    add_label("lastball_lable", shots_text);
    add_label("endless_lable", endless_text);
    add_label("endless_hint", endless_hint_text);

    add_button("pause_btn", [this] { pauseFun(); });
    add_button("change_btn", [this] { changeFun(); });
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        // The index is captured by value, since the button keeps this callback after the loop has
        // ended.
        const GUIbutton& booster = add_button(booster_buttons[i], [this, i] { ItemUse(boosters[i]); });
        itemNums[i] = booster.button->get<Label>("num_fnt");
    }

    timebar = place<engine::RadialProgress>(*clockImg, clock_centre, 2, field_picture("clock_bg.png"));
    timebar->set_percent(100);
    AudioManager::preload({tap_sound});
}

void DlgFightUI::show()
{
    Dlgbase::show();
    BattleManager::fightUI() = this;
    // Until gostar() sets this, the pause button, the boosters and the extras ignore taps.
    isbegin = false;
    pointFnt->set_number(BattleManager::battleId());
    for (const LabelPtr& label : {scoreFnt, targetFnt, lasttimeFnt, lastballFnt})
        label->set_text("");
    get("no_score_yet")->set_visible(true);
    clockImg->set_visible(false);
    lastballImg->set_visible(false);
    hide_warnings();
    Curtain::hide();
    show_item();
}

void DlgFightUI::onhide(Callback on_hidden)
{
    Dlgbase::onhide(std::move(on_hidden));
    stop();
    // after_overlay() guards its waiting actions with this lifetime, so renewing it ties them to
    // the level that ends here.
    level_lifetime_.renew();
    BattleManager::fightUI() = nullptr;
    hide_warnings();
}

void DlgFightUI::setCfg()
{
    const BattleScene* scene = BattleManager::battle();
    const BattleConfig* record = scene ? scene->battleCfg() : nullptr;
    // The record is copied, so later ticks do not depend on the scene's pointer. A missing scene
    // and a missing record both count as an endless run.
    cfg = record ? std::optional(*record) : std::nullopt;

    for (const WidgetPtr& widget : {targetImg, WidgetPtr(targetBar), get("barbg_img"), star1, star2, star3})
        widget->set_visible(cfg.has_value());
    get("endless")->set_visible(!cfg);
    lay_out_mode();
    if (cfg) {
        lay_out_goal();
    } else {
        pointFnt->set_text("∞");
        targetFnt->set_text("");
    }
}

void DlgFightUI::lay_out_mode()
{
    // An endless run is laid out like a sinking level, which leaves the wave as the only extra on
    // offer.
    const GameMode mode = cfg ? cfg->gamemode : GameMode::sinking;
    lastballImg->set_visible(mode == GameMode::shots);
    lastballFnt->set_number(BattleManager::shootnum());
    clockImg->set_visible(mode == GameMode::time);
    lasttimeFnt->set_number(std::lround(BattleManager::beginTime()));
    timebar->set_percent(0);
    needleImg->set_rotation(0);

    offer(addballBtn, mode == GameMode::shots && BattleManager::battleId() != first_level);
    offer(addtimeBtn, mode == GameMode::time);
    offer(waveBtn, mode == GameMode::sinking);
}

void DlgFightUI::lay_out_goal()
{
    const bool boss_level = cfg->winType == WinType::boss;
    targetImg->set_picture(field_picture(boss_level ? fmt::format("boss{}.jpg", cfg->boss.index) : "8.png"));
    show_goal_progress();

    const auto [one_star, two_stars, three_stars] = cfg->scoreLevel;
    targetBar->set_percent(0);
    // The third score is the bar's full length, so only two stars are moved. With scores of 1000
    // and 3000 the first star lands at 90 + floor(153.3) = 243.
    star1->set_position({bar_left + share(one_star, three_stars, bar_width), star_1_y});
    star2->set_position({bar_left + share(two_stars, three_stars, bar_width), star_2_y});
}

void DlgFightUI::gostar()
{
    // A running timer is left alone, so a repeated call does not restart the current half second.
    // After stop() this is what sets the tick going again.
    if (timer.isIdle())
        timer.start(tick_seconds, [this](double) { Updata(); });
    isbegin = true;
    hide_warnings();
}

void DlgFightUI::show_item()
{
    for (std::size_t i = 0; i < boosters.size(); ++i)
        itemNums[i]->set_number(UtilData::get_tool_nums(boosters[i]));
}

void DlgFightUI::Updata()
{
    scoreFnt->set_number(BattleManager::score());
    get("no_score_yet")->set_visible(false);
    show_item();
    // An endless run needs only the score and the stock. Everything below reads cfg, so this
    // return has to come first.
    if (!cfg)
        return;
    checkBar();
    show_goal_progress();
    // Score and goal are still refreshed while the level is not in play, but the clock must not
    // run and no warning may appear.
    if (!BattleManager::isbegin())
        return;

    if (cfg->gamemode == GameMode::shots) {
        count_shots();
    } else if (cfg->gamemode == GameMode::time) {
        count_time();
    } else if (BattleManager::battle()->fallayer().crawling()) {
        showSoon();
        layout().play("wave_a");
    }
}

void DlgFightUI::checkBar()
{
    targetBar->set_percent(share(BattleManager::score(), cfg->scoreLevel.back(), 100));
}

void DlgFightUI::show_goal_progress()
{
    targetFnt->set_text(fmt::format("{}/{}", BattleManager::hitKeyNum(), goal_count(*cfg)));
}

void DlgFightUI::count_shots()
{
    const int shots = BattleManager::shootnum();
    lastballFnt->set_number(shots);
    // Zero is left out, so the animations are no longer started once the last shot is gone.
    if (shots > 0 && shots <= few_left) {
        showSoon();
        layout().play("last10");
        layout().play("addball_a");
    }
    if (shots == lesson_shots)
        open_second_page(lesson::more_shots);
}

void DlgFightUI::count_time()
{
    // The subtraction writes back into the shared context, so beginTime() holds the time left. At
    // half a second a tick, 60 seconds take 120 ticks.
    const double seconds = BattleManager::beginTime() -= tick_seconds;
    if (seconds <= few_left) {
        showSoon();
        layout().play("addtim_a");
    }
    if (seconds <= 0) {
        lasttimeFnt->set_number(0);
        // A shot in flight may still win, so the end of its turn decides instead.
        if (BattleScene& scene = *BattleManager::battle(); scene.gun().get_canshoot()) {
            scene.setWin(WinState::lost);
            scene.fall_over();
        }
        // Returning here keeps a negative time away from the dial and the label. If the gun was
        // not ready, the next tick asks again.
        return;
    }
    checkTimeBar();
    // The half seconds are cut off, so 59.5 and 59 both show 59.
    lasttimeFnt->set_number(static_cast<int>(seconds));
    // Halves have an exact binary form, so from a whole number of seconds the countdown goes 10,
    // 9.5, 9 and meets this value exactly.
    if (seconds == lesson_seconds)
        open_second_page(lesson::more_seconds);
}

void DlgFightUI::checkTimeBar()
{
    // With 60 seconds in the record and 45 left, 15 are used: the dial shows 25 percent and the
    // needle stands at 90 degrees.
    const double used = cfg->time - BattleManager::beginTime();
    timebar->set_percent(share(used, cfg->time, 100));
    needleImg->set_rotation(share(used, cfg->time, 360));
}

// Each tick in the danger zone calls this again, so the images return after gostar() has hidden
// them if the danger persists.
void DlgFightUI::showSoon()
{
    soon_img1->set_visible(true);
    soon_img2->set_visible(true);
    layout().play("soon1");
    layout().play("soon2");
}

void DlgFightUI::hide_warnings()
{
    soon_img1->set_visible(false);
    soon_img2->set_visible(false);
}

} // namespace bw
