#include "autoplay/autoplayer.h"

#include "autoplay/strategy.h"
#include "battle/battle_windows.h"
#include "battle/bubbles/ballgun.h"
#include "battle/layers/bubble_layer.h"
#include "battle/rules/aim.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/clock.h"

#include <algorithm>

namespace bw {
namespace {

// Far longer than any intro, banner or descent keeps a player waiting.
constexpr double patience_seconds = 60;
// A shot a second lifts the grid faster than it sinks near the dead line, so a player who never tired could never lose.
constexpr int shots_while_fresh = 300;
constexpr double seconds_slower_per_shot = 0.005;

int steps(double seconds)
{
    return static_cast<int>(engine::steps_in(seconds));
}

BattleScene& scene()
{
    return *BattleManager::battle();
}

bool decided()
{
    const WinState state = BattleManager::isWin();
    return !BattleManager::battle() || state == WinState::lost ||
           (state == WinState::won && !BattleManager::isUnlimit());
}

// Whether the grid has come into sight and is no longer racing down.
bool grid_has_settled()
{
    const BubbleLayer& layer = scene().fallayer();
    return layer.speed() < sink_speed::racing && layer.dearline() + layer.get_cy() <= sight_limit;
}

// The boss's tutorial holds the level until a touch sends it away.
bool touch_is_awaited()
{
    const ballgun& gun = scene().gun();
    return (gun.get_canshoot() && gun.ready() && grid_has_settled()) || TeachOverlay::showing("teach_9");
}

} // namespace

Autoplayer::Autoplayer(Driver& game, Skill skill, std::uint64_t seed) : game_(game), skill_(skill), hand_(seed) {}

bool Autoplayer::play()
{
    while (take_turn()) {
    }
    return BattleManager::isWin() == WinState::won;
}

bool Autoplayer::take_turn()
{
    if (!wait_for_turn())
        return false;
    Move move = choose_move(look_at_battle(), skill_.aim_error, true);
    if (move.swap && scene().gun().get_canshoot()) {
        swap();
        if (!wait_for_turn())
            return false;
        // The grid has moved meanwhile, and a booster may have come.
        move = choose_move(look_at_battle(), skill_.aim_error, false);
    }
    fire(move.angle + hand_.real(-skill_.aim_error, skill_.aim_error));
    return true;
}

int Autoplayer::rest() const
{
    return steps(skill_.seconds_per_shot + seconds_slower_per_shot * std::max(0, shots_ - shots_while_fresh));
}

// A tutorial may swallow a touch or fire its shot later, so shots are counted by watching for them.
void Autoplayer::step()
{
    if (++since_last_shot_ > steps(patience_seconds) + rest())
        throw DriveError("the battle takes no more shots");
    const bool was_in_flight = std::exchange(shot_in_flight_, scene().gun().shot() != nullptr);
    if (shot_in_flight_ && !was_in_flight) {
        ++shots_;
        since_last_shot_ = 0;
        rest_left_ = rest();
    }
    game_.step(1);
    --rest_left_;
}

bool Autoplayer::wait_for_turn()
{
    while (!decided() && (rest_left_ > 0 || !touch_is_awaited()))
        step();
    return !decided();
}

// The tutorial of the swap button ignores it while opening, and then closes before it lets it act.
void Autoplayer::swap()
{
    constexpr int tries = 3;
    constexpr double closing_seconds = 0.7;
    const auto pending = [held = scene().gun().current()->getface()] {
        const ball& current = *scene().gun().current();
        return !decided() && current.getface() == held && current.get_type() == BallType::normal;
    };
    for (int tap = 0; tap < tries && pending(); ++tap) {
        game_.tap("fight", "change_btn");
        for (int left = steps(closing_seconds); left > 0 && pending(); --left)
            step();
    }
}

void Autoplayer::fire(double angle)
{
    // Clear of the HUD's buttons at every angle.
    constexpr double arm_length = 280;
    game_.tap(engine::Vec2(launcher_point + step_along(angle, arm_length)));
    rest_left_ = rest();
}

} // namespace bw
