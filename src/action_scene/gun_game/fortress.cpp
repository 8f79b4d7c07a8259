/*
 * Turns the hit points that the level in play reports into one of three looping states, on each
 * tick of a timer that starts when the fortress enters the world.
 */
#include "action_scene/gun_game/fortress.h"

namespace bw {
namespace {

// In per cent of its hit points.
constexpr double whole_from = 95;
constexpr double battered_from = 60;

} // namespace

void fortress::on_enter_world()
{
    GunGamePiece::on_enter_world();
    start_ticking(1);
}

void fortress::Update()
{
    using namespace action_config;
    const GunGame& game = GunGame::current();
    const double left = game.level(game.controller->getFubenID()).getharmfubenHp();
    // Both bounds belong to the better state: 95 gives ATTACK1, 94.9 and 60 give ATTACK2, and 59.9
    // gives ATTACK3.
    m_state = left >= whole_from ? STATE_ATTACK1 : left >= battered_from ? STATE_ATTACK2 : STATE_ATTACK3;
    update_animation();
}

void fortress::set_state(std::string_view state)
{
    if (state != m_state)
        GunGamePiece::set_state(state);
}

} // namespace bw
