// The part of the driver that enters a battle and looks into it.
#include "battle/bubbles/ballgun.h"
#include "battle/layers/bubble_layer.h"
#include "battle/scenes/battle.h"
#include "battle/scenes/unlimit_battle.h"
#include "drive/driver.h"
#include "engine/core/clock.h"
#include "levels/catalogue.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

// Ends the battle and hides the windows. False while anything is still on its way out.
bool send_all_away()
{
    if (BattleScene* running = BattleManager::battle())
        running->game_over();
    for (const std::string& key : GameUIManager::showing_windows())
        GameUIManager::hide_window(key);
    const bool curtain_closing = Curtain::needOpen() && !Curtain::isClose();
    return GameUIManager::showing_windows().empty() && !curtain_closing;
}

// The end of a close may open the next screen, or retry or end a level, so all of them must run out before the new
// battle is there to be acted on. The wall clock does not count that time.
void clear_the_screen(Driver& driver)
{
    constexpr double longest_close = 1;
    constexpr int most_rounds = 10;
    const engine::WallClock clock = engine::wall_clock();
    for (int round = 1; !send_all_away(); ++round) {
        if (round == most_rounds)
            throw DriveError("the windows do not go away");
        driver.wait(longest_close);
        engine::wall_clock() = clock;
    }
}

BallFace face_of(const ball* bubble)
{
    return bubble ? bubble->getface() : BallFace::empty;
}

} // namespace

void Driver::enter(int level)
{
    if (!find_level(level))
        throw DriveError("there is no level " + std::to_string(level));
    clear_the_screen(*this);
    BattleManager::battleId() = level;
    bw::battle::enter();
}

void Driver::enter_endless()
{
    clear_the_screen(*this);
    unlimitBattle::enter();
}

std::optional<BattleState> Driver::battle() const
{
    BattleScene* scene = BattleManager::battle();
    if (!scene)
        return std::nullopt;
    const ballgun& gun = scene->gun();
    BattleState state{.battleId = BattleManager::battleId(),
                      .score = BattleManager::score(),
                      .isWin = BattleManager::isWin(),
                      .hitKeyNum = BattleManager::hitKeyNum(),
                      .shootnum = BattleManager::shootnum(),
                      .beginTime = BattleManager::beginTime(),
                      .combo = scene->combo(),
                      .current_y = scene->getfallyer_cy(),
                      .canshoot = gun.get_canshoot(),
                      .ready = gun.ready(),
                      .current = face_of(gun.current()),
                      .next = face_of(gun.next())};
    for (const hitchball* bubble : BattleManager::gethitchlist())
        state.bubbles.push_back({bubble->get_position(), bubble->getface()});
    return state;
}

} // namespace bw
