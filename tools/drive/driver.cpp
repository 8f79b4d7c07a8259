/*
 * Holds one running game and moves it on only when a caller asks for frames. Construction settles
 * the run's options, installs the optional bridge, starts the game and saves once; after that,
 * touches and keys go to the engine's input, and reads and writes go to its store. Nothing here
 * steps the game except `step`, which `wait` also uses.
 */
#include "drive/driver.h"

#include "drive/waiting_bridge.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "levels/catalogue.h"

namespace bw {
namespace {

// The folder is created only when no data folder is given. It is a member declared before the run,
// so it exists by the time this is called and is deleted after the run has ended.
engine::RunOptions run_options(const DriveOptions& options, std::optional<engine::TemporaryDir>& throw_away_dir)
{
    engine::RunOptions run =
        Personality::run_options(options.data_dir.empty() ? throw_away_dir.emplace().path() : options.data_dir);
    run.seed = options.seed;
    run.clock = options.clock.empty() ? std::time(nullptr) : parse_local_time(options.clock);
    run.log = options.log;
    run.window = options.window;
    return run;
}

} // namespace

std::time_t parse_local_time(const std::string& text)
{
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Kept because `mktime` rewrites the fields: 2027-02-30 parses with day 30, comes back as 2
    // March, and 2 is not 30, so it is refused.
    const int day = parts.tm_mday;
    // Lets the time zone's rules decide on daylight saving; zero would claim standard time and
    // shift a summer time.
    parts.tm_isdst = -1;
    const std::time_t time = std::mktime(&parts);
    // A day that its month does not have has been carried into the next.
    if (!end || *end != '\0' || parts.tm_mday != day)
        throw DriveError("not a time such as 2027-01-31T12:00:00: " + text);
    return time;
}

Driver::Driver(const DriveOptions& options) : run_(run_options(options, throw_away_dir_))
{
    if (options.bridge) {
        const auto bridge = std::make_shared<WaitingBridge>();
        // A plain pointer that owns nothing, kept so that `pay` can reach the waiting requests.
        bridge_ = bridge.get();
        AndroidHelper::install(bridge);
    }
    Personality::run(options.start);
    save();
}

void Driver::step(int frames, bool draw)
{
    for (int frame = 0; frame < frames; ++frame) {
        run_.step();
        if (draw) {
            // As the frame loop does; and since frames come here much faster than the loop's sixty a second, each
            // is drawn before the next, or the device would keep the work of those it has yet to draw.
            run_.draw();
            engine::renderer().present();
            engine::renderer().wait_until_drawn();
        }
    }
}

void Driver::wait(double seconds)
{
    step(static_cast<int>(engine::steps_in(seconds)));
}

void Driver::touch(engine::TouchPhase phase, engine::Vec2 point)
{
    engine::input().touch({phase, point});
}

// No frame runs between the two phases; the caller must step to see the effect.
void Driver::tap(engine::Vec2 point)
{
    touch(engine::TouchPhase::began, point);
    touch(engine::TouchPhase::ended, point);
}

void Driver::key(engine::Key key)
{
    engine::input().release_key(key);
}

std::optional<engine::Store::Value> Driver::get(std::string_view key) const
{
    return engine::store().get(key);
}

void Driver::set(std::string_view key, engine::Store::Value value)
{
    engine::store().set(key, std::move(value));
}

void Driver::save()
{
    engine::store().commit();
}

void Driver::level(BattleConfig record)
{
    battleConfig(std::move(record));
}

std::string Driver::pay(std::string_view result)
{
    // Nothing comes back both without a bridge and with an empty queue, so the message tells the
    // two apart.
    const auto code = bridge_ ? bridge_->answer_oldest(result) : std::nullopt;
    if (!code)
        throw DriveError(bridge_ ? "no payment is waiting" : "there is no bridge; start with --bridge");
    return *code;
}

void Driver::set_clock(const std::string& local_time)
{
    engine::wall_clock().set(parse_local_time(local_time));
}

void Driver::screenshot(const std::string& file)
{
    // Steps are not drawn by default, so the picture must be brought up to date first. This does
    // not advance the game.
    run_.draw();
    if (!engine::renderer().capture().save_png(file))
        throw DriveError("cannot write " + file);
}

} // namespace bw
