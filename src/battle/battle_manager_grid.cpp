// The context's grid: its lists, the queries over them and the drop test.
#include "battle/battle_manager.h"
#include "battle/bubbles/hitchball.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/run_state.h"

#include <algorithm>
#include <utility>

namespace bw {
namespace {

// The top slots, from 1, from the middle outwards.
constexpr int topcon[] = {5, 4, 6, 3, 7, 2, 8, 1, 9};

struct Grid {
    Bubbles hitchList;
    Bubbles fallList;
    std::array<hitchball*, grid_columns> tophook{};
    double topheight = grid::screen_height;
};

Grid& state()
{
    return engine::run_state<Grid>();
}

void remove_first(Bubbles& list, const hitchball& bubble)
{
    if (const auto found = std::ranges::find(list, &bubble); found != list.end())
        list.erase(found);
}

template <class Test>
hitchball* first_that(Test test)
{
    const auto found = std::ranges::find_if(state().hitchList, test);
    return found != state().hitchList.end() ? *found : nullptr;
}

} // namespace

// clang-format off
Bubbles& BattleManager::gethitchlist() { return state().hitchList; }
void BattleManager::addhitch(hitchball& bubble) { gethitchlist().push_back(&bubble); }
void BattleManager::removehitch(const hitchball& bubble) { remove_first(gethitchlist(), bubble); }
Bubbles& BattleManager::getfalllist() { return state().fallList; }
void BattleManager::addfall(hitchball& bubble) { getfalllist().push_back(&bubble); }
void BattleManager::removefall(const hitchball& bubble) { remove_first(getfalllist(), bubble); }
void BattleManager::removeallfall() { getfalllist().clear(); }
double BattleManager::topheight() { return state().topheight; }
void BattleManager::set_topheight(double height) { state().topheight = height; }
std::array<hitchball*, grid_columns>& BattleManager::gettophook() { return state().tophook; }
// clang-format on

std::array<Point, grid_columns> BattleManager::gettopoint()
{
    std::array<Point, grid_columns> points;
    for (int column = 1; column <= grid_columns; ++column)
        points[column - 1] = grid::cell_centre(1, column, topheight());
    return points;
}

hitchball* BattleManager::get_hitball_bypoint(Point point)
{
    return first_that([point](const hitchball* bubble) { return grid::sits_at(bubble->get_position(), point); });
}

double BattleManager::get_bottomLine()
{
    double lowest = topheight();
    for (const hitchball* bubble : gethitchlist())
        lowest = std::min(lowest, bubble->get_position().y);
    return lowest;
}

Bubbles BattleManager::get_hb_bydis(const hitchball& bomb, double radius)
{
    Bubbles victims;
    for (hitchball* bubble : gethitchlist()) {
        const bool spared = bubble->getface() == BallFace::pudding || bubble->getface() == BallFace::boss;
        if (!spared && glm::distance(bubble->get_position(), bomb.get_position()) <= radius)
            victims.push_back(bubble);
    }
    return victims;
}

hitchball* BattleManager::get_boss(WinType goal)
{
    const BallFace face = goal == WinType::boss ? BallFace::boss : BallFace::pudding;
    return first_that([face](const hitchball* bubble) { return bubble->getface() == face; });
}

std::optional<Point> BattleManager::get_topemptyhook()
{
    for (const int column : topcon) {
        if (!gettophook()[column - 1])
            return gettopoint()[column - 1];
    }
    return std::nullopt;
}

hitchball* BattleManager::get_nearemptyball(const hitchball& bubble)
{
    hitchball* nearest = nullptr;
    double least = 10000;
    for (hitchball* other : gethitchlist()) {
        const double distance = glm::distance(other->get_position(), bubble.get_position());
        if (distance < least && other->get_emptyhook()) {
            nearest = other;
            least = distance;
        }
    }
    return nearest;
}

std::optional<Point> BattleManager::boss_spitball(const hitchball& cell)
{
    if (const auto beside = cell.get_emptyhook())
        return beside;
    if (const auto at_top = get_topemptyhook())
        return at_top;
    const hitchball* nearest = get_nearemptyball(cell);
    return nearest ? nearest->get_emptyhook() : std::nullopt;
}

void BattleManager::init_hook_allhitch()
{
    for (hitchball* bubble : gethitchlist())
        bubble->init_hook();
}

void BattleManager::set_freezeAllBall(bool frozen)
{
    for (hitchball* bubble : gethitchlist())
        bubble->set_freeze(frozen);
}

void BattleManager::hide_ball(double offset)
{
    constexpr std::size_t worth_hiding = 30;
    constexpr double out_of_sight = 1130;
    const bool show_all = gethitchlist().size() < worth_hiding || offset == -1;
    for (hitchball* bubble : gethitchlist())
        bubble->set_ininfaceShow(show_all || bubble->get_position().y + offset <= out_of_sight);
}

void BattleManager::clearAll()
{
    for (hitchball* bubble : std::exchange(getfalllist(), {}))
        bubble->on_remove();
    for (hitchball* bubble : std::exchange(gethitchlist(), {})) {
        bubble->remove_hooks();
        bubble->on_remove();
    }
    gettophook().fill(nullptr);
}

void BattleManager::set_willfall()
{
    for (hitchball* bubble : gethitchlist())
        bubble->set_willfall(!bubble->get_top());
    for (hitchball* bubble : gethitchlist())
        bubble->check_willfall();
    for (hitchball* bubble : gethitchlist()) {
        if (bubble->get_willfall())
            addfall(*bubble);
    }

    if (getfalllist().empty()) {
        battle()->fallnum(0);
        battle()->fall_over();
    } else {
        go_fall();
    }
}

void BattleManager::go_fall()
{
    const int count = static_cast<int>(getfalllist().size());
    battle()->totelScore(count, false);
    battle()->fallnum(count, getfalllist().front()->get_position());
    int place = 0;
    for (hitchball* bubble : getfalllist()) {
        bubble->go_fall(++place);
        bubble->leave_grid();
    }
    battle()->fall_over();
    removeallfall();
}

} // namespace bw
