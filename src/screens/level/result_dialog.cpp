/*
 * Turns the score of a finished battle into rewards and then leads the player on. setshow() splits
 * the work: a story level updates the record in UtilData and may bring a life, a title or an
 * offer, while an endless run brings only gold. The stars light up through delayed actions on
 * Panel_star, and their particles are held in star_effects_, so calm_stars() has to end both.
 * BattleManager::battleId() names the level just won until go_on_behind_curtain() moves it on to
 * the next.
 */
#include "screens/level/result_dialog.h"

#include "battle/battle_manager.h"
#include "engine/animation/particles.h"
#include "screens/common_texts.h"
#include "screens/level/endless_result.h"
#include "screens/level/level_flow.h"
#include "screens/map/chapters.h"
#include "screens/map/home_screen.h"
#include "screens/numbered_widgets.h"
#include "shell/audio_manager.h"
#include "ui/transition/curtain.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int praise_text = 55;
constexpr int next_text = 163;

constexpr Vec2 retry_beside_next{210, 379};
constexpr Vec2 retry_alone{310, 379};

constexpr struct {
    double seconds;
    const char* effect;
} star_entrances[max_stars] = {
    {0.5, "models/star_result.plist"}, {1, "models/star_result.plist"}, {2, "models/star3_result.plist"}};
constexpr Vec2 effect_place{50, 25};
constexpr float effect_scale = 2;
constexpr float landing_scale = 1.7f;
constexpr double landing_seconds = 0.3;

constexpr int last_offered_level = 99;
constexpr int vip_offer_levels[] = {5, 12, 15};
constexpr int vip_days = 7;

void raise_title()
{
    const int earned = UtilData::get_title_of_stars(UtilData::get_totals_statrs());
    // A title is only ever raised here: when the stars earn no more than the one already held,
    // nothing is stored and no window opens.
    if (UtilData::get_title() < earned) {
        UtilData::set_title(earned);
        GameUIManager::show_window("newtitle");
    }
}

void offer_vip_after(int level)
{
    if (std::ranges::count(vip_offer_levels, level) > 0 && !UtilData::get_is_vip(VipCard::diamond, vip_days))
        GameUIManager::show_window("vip");
}

} // namespace

int yq_Result::currstar(int score, int level)
{
    const BattleConfig* battleCfg = UtilData::get_battleData(level);
    // A level without a configuration has no score thresholds to compare with, so it grades as 0.
    return battleCfg ? stars_for_score(score, battleCfg->scoreLevel) : 0;
}

yq_Result::yq_Result()
    : SlidingDialog("CUI/yq_Result.json", "Panel_10287", {.back_key = false}),
      tryItem(add_button("tryItem", [this] { tryFunc(); })),
      contineItem(add_button("contineItem", [this] { contineFunc(); })), tips_bg(get("tips_bg")),
      Panel_star(get("Panel_star"))
{
    add_text("info_lable", level_text::stage);
    add_label("npcLabel1", praise_text);
    add_label("tipsLable", common_text::reward);
    add_label("tryItem/word", level_text::retry);
    add_label("contineItem/word", next_text);
    add_close_button("closeItem");
}

void yq_Result::show()
{
    SlidingDialog::show();
    AudioManager::pauseBackgroundMusic();
    AudioManager::playEffect("sounds/win.mp3");
}

void yq_Result::setshow(int score)
{
    SlidingDialog::setshow(score);
    get<Label>("score_lable")->set_number(score);
    const bool endless = BattleManager::isUnlimit();
    contineItem.setVisible(!endless);
    // An endless run has no next level, so its retry button moves to the place used when it stands
    // alone.
    tryItem.setPosition(endless ? retry_alone : retry_beside_next);
    if (endless)
        settle_endless_run(score);
    else
        settle_story_level(BattleManager::battleId(), score);
}

void yq_Result::settle_story_level(int level, int score)
{
    show_stage_number(*this, std::to_string(level));

    // Must be read before the record is written below. Afterwards the stars just won would make a
    // first clear look like a repeat, and the life would not be given.
    const bool first_clear = UtilData::get_tower_stars(level) == 0;
    tips_bg->set_visible(first_clear);
    if (first_clear)
        UtilData::add_life(1);

    const int stars = currstar(score, level);
    showStar(stars);
    // Stars and score are stored together, and only for a strictly better score. With a best of
    // 5000, a replay worth 5000 or 4000 changes nothing.
    if (UtilData::get_tower_score(level) < score)
        UtilData::set_tower_stars_score(level, stars, score);

    // Counts the total of stars, so it has to follow the record update; earlier, it would miss the
    // stars of this win.
    raise_title();
    offer_vip_after(level);
}

void yq_Result::settle_endless_run(int score)
{
    show_stage_number(*this, "∞");
    show_stars(*Panel_star, max_stars);
    tips_bg->set_visible(false);
    // A score equal to exchangeGold still earns nothing; it has to be higher.
    if (score > exchangeGold)
        UtilData::add_gold(endless_gold(score));
}

void yq_Result::showStar(int count)
{
    // Entrances left from an earlier result would otherwise light stars beyond the new count.
    calm_stars();
    show_stars(*Panel_star, 0);
    // All delays start now and are not chained: three stars appear after 0.5, 1 and 2 seconds. The
    // count must not exceed max_stars, the size of the table.
    for (int star = 1; star <= count; ++star)
        Panel_star->run(act::after(star_entrances[star - 1].seconds, [this, star] { light_star(star); }));
}

void yq_Result::light_star(int number)
{
    const NodePtr star = star_of(*Panel_star, number);
    star->set_visible(true);

    const NodePtr picture = star->get("picture");
    // The star starts at 1.7 times its size and shrinks to 1 in 0.3 seconds; the back_out easing
    // carries it slightly past that size before it settles.
    picture->set_scale(landing_scale);
    picture->run(act::ease(Ease::back_out, act::scale_to(landing_seconds, 1)));

    const NodePtr effect = star->add<engine::Particles>(star_entrances[number - 1].effect);
    effect->set_position(effect_place);
    effect->set_scale(effect_scale);
    star_effects_.emplace_back(effect);
}

void yq_Result::calm_stars()
{
    Panel_star->stop_all_actions();
    star_effects_.clear();
}

void yq_Result::onhide(Callback on_hidden)
{
    // Called off first, so that no pending star lights up while the dialog is leaving.
    calm_stars();
    SlidingDialog::onhide(std::move(on_hidden));
}

void yq_Result::tryFunc()
{
    retry_level(*this);
}

void yq_Result::closeFunc()
{
    leave_for_map(*this);
}

void yq_Result::contineFunc()
{
    const int level = BattleManager::battleId();
    // Level 24 opens the endless mode, so its win leads to the map and the notice about it, not to
    // the next level.
    if (level == endless_opening_level) {
        end_level();
        close();
        HomeScreen& home = HomeScreen::open();
        home.level_func(UtilData::get_level(level - 1));
        home.showLimitTips();
    } else {
        // Keeps a second tap from starting another way out while the curtain closes.
        view->set_touch_locked(true);
        Curtain::show([this, level] { go_on_behind_curtain(level); });
    }
}

void yq_Result::go_on_behind_curtain(int level)
{
    end_level();
    close();
    if (stands_at_shut_gate(level)) {
        chapter_after_level(level);
    } else {
        // Moves the shared level on before the start dialog opens, since closing that dialog
        // without the map showing reads it to choose a chapter. After level 99 the result stays
        // 99.
        BattleManager::battleId() = std::min(level + 1, last_offered_level);
        GameUIManager::setshow_window("start", BattleManager::battleId());
    }
}

} // namespace bw
