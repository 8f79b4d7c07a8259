// The first story levels' tutorials: which overlay each shows, what it gives, and what a touch does meanwhile.
#include "battle/battle_windows.h"
#include "battle/bubbles/ballgun.h"
#include "battle/scenes/battle.h"
#include "player/util_data.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int aiming_level = 1;
constexpr int boosters_level = 6;
// Its clock waits until the first page has been read.
constexpr int clock_level = 7;
// Its overlay follows the boss's banner.
constexpr int boss_level = 12;

struct Lesson {
    int level;
    const char* key;
    bool paged = false;
    std::vector<BallType> gifts;
};

const Lesson lessons[] = {
    {aiming_level, "teach_1"},
    {2, "teach_2", true},
    {3, "teach_3", false, {BallType::bomb}},
    {4, "teach_4", false, {BallType::dyer}},
    {5, "teach_5", false, {BallType::iron}},
    {boosters_level, "teach_6", false, {BallType::bomb, BallType::dyer, BallType::iron}},
    {clock_level, "teach_7", true},
    {9, "teach_8"},
};

TeachOverlay* overlay_on(int level, const char* key)
{
    return BattleManager::battleId() == level ? TeachOverlay::showing(key) : nullptr;
}

} // namespace

void battle::intro_ended()
{
    if (!concluded())
        showTeach();
    if (!overlay_on(clock_level, "teach_7"))
        start_hud();
    UtilData::set_current_tower(BattleManager::battleId());
}

void battle::showTeach()
{
    BattleManager::isbegin() = true;
    const auto* lesson = std::ranges::find(lessons, BattleManager::battleId(), &Lesson::level);
    if (lesson == std::end(lessons))
        return;
    if (lesson->paged)
        GameUIManager::setshow_window(lesson->key, 1);
    else
        GameUIManager::show_window(lesson->key);

    if (lesson->gifts.empty() || UtilData::get_current_tower() >= lesson->level)
        return;
    for (const BallType booster : lesson->gifts)
        UtilData::add_tool_nums(booster, 1);
    if (FightUI* hud = BattleManager::fightUI())
        hud->show_item();
}

void battle::banner_passed()
{
    if (BattleManager::battleId() == boss_level && !concluded())
        GameUIManager::show_window("teach_9");
    if (!overlay_on(boss_level, "teach_9"))
        hold(false);
}

void battle::touch_ended(Point point)
{
    const auto close_then = [this](const char* key, auto step) {
        GameUIManager::hide_window(key, level_lifetime().guard(step));
    };

    if (TeachOverlay* aiming = overlay_on(aiming_level, "teach_1")) {
        if (aiming->getIndex() == 1) {
            aiming->goto_(2);
            gun().shoot(point);
        } else if (aiming->getIndex() == 2) {
            close_then("teach_1", [this, point] { gun().shoot(point); });
        }
    } else if (overlay_on(boosters_level, "teach_6")) {
        GameUIManager::hide_window("teach_6");
    } else if (const TeachOverlay* clock = overlay_on(clock_level, "teach_7"); clock && clock->getIndex() == 1) {
        close_then("teach_7", start_hud);
    } else if (overlay_on(boss_level, "teach_9")) {
        close_then("teach_9", [this] { hold(false); });
    } else {
        gun().shoot(point);
    }
}

void battle::closeTeach()
{
    for (int number = 1; number <= TeachOverlay::count; ++number) {
        const std::string key = "teach_" + std::to_string(number);
        if (TeachOverlay* overlay = TeachOverlay::showing(key)) {
            overlay->cut_opening_short();
            GameUIManager::hide_window(key);
        }
    }
}

} // namespace bw
