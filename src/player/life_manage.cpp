/*
 * Adds lives for the clock time since a stored stamp. A timer calls lifetimeUp every minute; that
 * works out the lives due from the stamp, not from the number of ticks, and then stamps the
 * present moment.
 */
#include "player/life_manage.h"

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/storage/store.h"
#include "player/util_data.h"
#include "shell/log.h"
#include "shell/timer.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int seconds_per_minute = 60;
constexpr int seconds_per_life = LifeManage::addtimeMax * seconds_per_minute;

struct State {
    timer lifeTimer;
};

void timeup(double /*elapsed*/)
{
    LifeManage::lifetimeUp();
}

} // namespace

void LifeManage::init()
{
    engine::run_state<State>().lifeTimer.stop();
}

void LifeManage::start()
{
    set_life_time();
    // A second start moves the stamp but leaves a running timer alone.
    if (timer& clock = engine::run_state<State>().lifeTimer; clock.isIdle())
        clock.start(seconds_per_minute, timeup);
}

void LifeManage::set_life_time()
{
    engine::store().set_int("life_date", engine::wall_clock().now());
}

std::time_t LifeManage::get_life_time()
{
    return engine::store().get_int64("life_date");
}

void LifeManage::lifetimeUp()
{
    const int lives = UtilData::get_life();
    const int limit = UtilData::get_life_limit();
    const std::time_t now = engine::wall_clock().now();
    const std::time_t stamp = std::max<std::time_t>(get_life_time(), 0);
    // Nothing is due until 20 * 60 = 1200 seconds have passed; a stamp in the future also ends
    // here.
    if (lives >= limit || stamp > now - seconds_per_life)
        return;
    const std::int64_t due = (now - stamp) / seconds_per_life;
    // After 3000 seconds two lives are due, so 4 lives with a limit of 5 become 5. The sum stays
    // in 64 bits until it is capped.
    UtilData::set_life(static_cast<int>(std::min<std::int64_t>(lives + due, limit)));
    set_life_time();
    print("体力增加完成");
}

} // namespace bw
