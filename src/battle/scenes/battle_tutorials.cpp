// The first story levels' tutorials: which overlay each shows, what it gives, and what a touch does meanwhile.
#include "battle/bubbles/ballgun.h"
#include "battle/lesson.h"
#include "battle/scenes/battle.h"
#include "player/util_data.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>

namespace bw {
namespace {

// What follows the intro of a level.
struct Welcome {
    Lesson lesson;
    // Picks how showTeach() opens the overlay: setshow_window() with the argument 1, or plain
    // show_window().
    bool paged = false;
    std::vector<BallType> gifts;
};

const Welcome welcomes[] = {
    {lesson::aiming},
    {lesson::more_shots, true},
    {lesson::bomb, false, {BallType::bomb}},
    {lesson::dyer, false, {BallType::dyer}},
    {lesson::iron, false, {BallType::iron}},
    {lesson::all_boosters, false, {BallType::bomb, BallType::dyer, BallType::iron}},
    {lesson::more_seconds, true},
    {lesson::wave},
};

} // namespace

// The lesson is opened first, so that the more_seconds test sees it; while that one is up, the HUD
// waits for touch_ended() to start it. The tower is set last, because showTeach() compares the
// earlier value with the lesson's level.
void battle::intro_ended()
{
    if (!concluded())
        showTeach();
    if (!lesson::more_seconds.showing())
        start_hud();
    UtilData::set_current_tower(BattleManager::battleId());
}

void battle::showTeach()
{
    BattleManager::isbegin() = true;
    // The projection passes each entry's lesson to is_this_level(), and the first match is taken.
    // A level without an entry only gets isbegin() set.
    const auto* welcome = std::ranges::find_if(welcomes, &Lesson::is_this_level, &Welcome::lesson);
    if (welcome == std::end(welcomes))
        return;
    const auto& [lesson, paged, gifts] = *welcome;
    if (paged)
        GameUIManager::setshow_window(lesson.key, 1);
    else
        GameUIManager::show_window(lesson.key);

    // Gifts come only while the current tower is below the lesson's level: for a lesson of level
    // 7, tower 6 goes on and tower 7 returns here.
    if (gifts.empty() || UtilData::get_current_tower() >= lesson.level)
        return;
    for (const BallType booster : gifts)
        UtilData::add_tool_nums(booster, 1);
    if (FightUI* hud = BattleManager::fightUI())
        hud->show_item();
}

void battle::banner_passed()
{
    // This asks whether the overlay is up, not which level it is, so the hold also ends at once
    // where no boss lesson was opened. Otherwise it ends in touch_ended().
    if (lesson::boss.is_this_level() && !concluded())
        GameUIManager::show_window(lesson::boss.key);
    if (!lesson::boss.showing())
        hold(false);
}

void battle::touch_ended(Point point)
{
    // Hands the step to hide_window() instead of calling it here, wrapped in the level's guard
    // because it may capture the battle.
    const auto close_then = [this](Lesson lesson, auto step) {
        GameUIManager::hide_window(lesson.key, level_lifetime().guard(step));
    };

    if (TeachOverlay* aiming = lesson::aiming.showing()) {
        // The touch on page 1 turns the page and shoots at once, while the one on page 2 shoots
        // through the closing step. On another page the touch does nothing.
        if (aiming->getIndex() == 1) {
            aiming->goto_(2);
            gun().shoot(point);
        } else if (aiming->getIndex() == 2) {
            close_then(lesson::aiming, [this, point] { gun().shoot(point); });
        }
    } else if (lesson::all_boosters.showing()) {
        GameUIManager::hide_window(lesson::all_boosters.key);
    } else if (const TeachOverlay* clock = lesson::more_seconds.showing(); clock && clock->getIndex() == 1) {
        close_then(lesson::more_seconds, start_hud);
    } else if (lesson::boss.showing()) {
        close_then(lesson::boss, [this] { hold(false); });
    } else {
        gun().shoot(point);
    }
}

void battle::closeTeach()
{
    // The scene doesn't remember which overlay it opened, so the keys from "teach_1" up to the
    // count are tried in turn. No step goes with the closing, so the shot or HUD start that a
    // touch would bring does not follow.
    for (int number = 1; number <= TeachOverlay::count; ++number) {
        const std::string key = "teach_" + std::to_string(number);
        if (TeachOverlay* overlay = TeachOverlay::showing(key)) {
            overlay->cut_opening_short();
            GameUIManager::hide_window(key);
        }
    }
}

} // namespace bw
