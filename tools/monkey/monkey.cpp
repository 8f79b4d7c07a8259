#include "monkey/monkey.h"

#include "autoplay/sight.h"
#include "autoplay/strategy.h"
#include "battle/rules/aim.h"
#include "drive/driver.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "player/util_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace bw {
namespace {

constexpr const char* start_clock = "2027-01-15T12:00:00";
// A player who wants the map may press and tap so often before giving up.
constexpr int most_inputs_home = 40;
constexpr double seconds_per_input_home = 1.5;
// Well above the launcher, where a touch shoots.
constexpr engine::Vec2 field_point{320, 700};
// What a report of a problem shows of the time before it: the inputs, and the log since the last began.
constexpr std::size_t inputs_kept = 12;
constexpr std::size_t log_lines_kept = 400;

const std::vector<std::string> the_map{"home", "user"};
// The buttons that close a dialog or leave a screen. A level takes no back key, so its pause button is one of them.
constexpr std::array<std::string_view, 10> ways_out{"closeItem", "close_Item", "close_btn", "close",     "backItem",
                                                    "back_Item", "Exit_btn",   "levelItem", "leav_Item", "pause_btn"};

// The lines of a run's log since the last input began, or the last of them.
class KeptLog {
public:
    engine::LogSink sink()
    {
        return [this](std::string_view line) {
            lines_.emplace_back(line);
            if (lines_.size() > log_lines_kept)
                lines_.pop_front();
        };
    }

    void clear() { lines_.clear(); }

    std::string text() const
    {
        std::string text;
        for (const std::string& line : lines_)
            text.append("    | ").append(line).push_back('\n');
        return text;
    }

private:
    std::deque<std::string> lines_;
};

std::string local_time(std::time_t time)
{
    std::tm parts{};
    localtime_r(&time, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &parts);
    return text.data();
}

std::string describe(const std::vector<std::string>& windows)
{
    return windows.empty() ? "no window" : fmt::format("{}", fmt::join(windows, ", "));
}

class Monkey {
public:
    Monkey(Driver& game, const MonkeyRun& run, MonkeyReport& report, KeptLog& log)
        : game_(game), run_(run), report_(report), log_(log), hand_(run.seed * 0x9e3779b97f4a7c15ULL + 1)
    {
    }

    void play()
    {
        while (report_.inputs < run_.inputs && report_.problems.empty()) {
            act();
            ++report_.inputs;
            check();
        }
        if (report_.problems.empty())
            go_home();
        report_.gold = UtilData::get_gold();
        report_.lives = UtilData::get_life();
    }

private:
    struct Target {
        // The window and widget.
        std::string name;
        engine::Vec2 point;
    };

    void act()
    {
        int roll = hand_.between(1, total_weight);
        const auto chosen = std::ranges::find_if(inputs, [&roll](const InputWeight& input) {
            roll -= input.weight;
            return roll <= 0;
        });
        (this->*chosen->act)();
        rest();
    }

    void rest()
    {
        const int frames = hand_.between(1, 10) == 1 ? hand_.between(30, 120) : hand_.between(0, 20);
        game_.step(frames);
    }

    engine::Vec2 anywhere()
    {
        return {hand_.real(0, engine::screen_size.width), hand_.real(0, engine::screen_size.height)};
    }

    // The centre of a touchable widget of a window on screen, or nothing when none shows one. A dialog is twice as
    // likely as a screen to be chosen, whatever the number of its widgets.
    std::optional<Target> widget()
    {
        std::vector<std::vector<Target>> windows;
        for (const std::string& window : game_.windows()) {
            std::vector<Target> targets;
            for (const ShownWidget& shown : game_.tree(window)) {
                if (shown.touchable)
                    targets.push_back({window + '/' + shown.name, shown.box.centre()});
            }
            if (!targets.empty())
                windows.insert(windows.end(), is_screen(window) ? 1 : 2, targets);
        }
        if (windows.empty())
            return std::nullopt;
        return hand_.pick(hand_.pick(windows));
    }

    void tap_at(engine::Vec2 point, std::string what)
    {
        note(fmt::format("tap {} at {:.0f},{:.0f}", what, point.x, point.y));
        game_.tap(point);
    }

    void tap_widget()
    {
        if (const std::optional<Target> target = widget())
            tap_at(target->point, target->name);
        else
            tap_anywhere();
    }

    void tap_anywhere() { tap_at(anywhere(), "anywhere"); }

    // Several buttons at once, or nearly, as an impatient player hits them; the back key may be among them.
    void burst()
    {
        std::vector<Target> targets;
        for (int tap = hand_.between(2, 5); tap > 0; --tap) {
            if (std::optional<Target> target = widget())
                targets.push_back(*std::move(target));
        }
        const bool back = hand_.between(1, 4) == 1;
        const int between = hand_.between(0, 2);
        std::string names;
        for (const Target& target : targets)
            names.append(" ").append(target.name);
        note(fmt::format("a burst of taps {} steps apart:{}{}", between, names, back ? " and the back key" : ""));
        for (const Target& target : targets) {
            game_.tap(target.point);
            game_.step(between);
        }
        if (back)
            game_.key(engine::Key::back);
    }

    void press_back() { press(engine::Key::back); }
    void press_menu() { press(engine::Key::menu); }

    void double_tap()
    {
        const std::optional<Target> target = hand_.between(0, 1) ? widget() : std::nullopt;
        const engine::Vec2 point = target ? target->point : anywhere();
        const int between = hand_.between(0, 12);
        note(fmt::format("double tap at {:.0f},{:.0f}, {} steps apart", point.x, point.y, between));
        game_.tap(point);
        game_.step(between);
        game_.tap(point);
    }

    void drag()
    {
        engine::Vec2 point = anywhere();
        const int moves = hand_.between(1, 10);
        const bool cancelled = hand_.between(1, 10) == 1;
        note(fmt::format("drag from {:.0f},{:.0f} in {} moves{}", point.x, point.y, moves,
                         cancelled ? ", cancelled" : ""));
        game_.touch(engine::TouchPhase::began, point);
        for (int move = 0; move < moves; ++move) {
            game_.step(hand_.between(0, 3));
            point += engine::Vec2(hand_.real(-80, 80), hand_.real(-120, 120));
            game_.touch(engine::TouchPhase::moved, point);
        }
        game_.step(hand_.between(0, 3));
        game_.touch(cancelled ? engine::TouchPhase::cancelled : engine::TouchPhase::ended, point);
    }

    // A finger that rests on a button or the field while the game moves on beneath it, and may press the back key
    // meanwhile.
    void hold()
    {
        const std::optional<Target> target = hand_.between(0, 1) ? widget() : std::nullopt;
        const engine::Vec2 point = target ? target->point : anywhere();
        const int steps = hand_.between(30, 300);
        const bool back = hand_.between(1, 3) == 1;
        note(fmt::format("hold at {:.0f},{:.0f} for {} steps{}", point.x, point.y, steps,
                         back ? ", with the back key" : ""));
        game_.touch(engine::TouchPhase::began, point);
        game_.step(steps / 2);
        if (back)
            game_.key(engine::Key::back);
        game_.step(steps - steps / 2);
        game_.touch(engine::TouchPhase::ended, point);
    }

    // Aimed as the autoplayer aims when the launcher is free and a coin says so, else at random into the field, and
    // whatever dialog may stand over the level.
    void shoot()
    {
        const std::optional<BattleState> battle = game_.battle();
        if (!battle) {
            tap_anywhere();
            return;
        }
        constexpr double arm_length = 280;
        if (battle->canshoot && battle->ready && battle->current != BallFace::empty && hand_.between(0, 1)) {
            const double angle = choose_move(look_at_battle(), 0, false).angle;
            tap_at(engine::Vec2(launcher_point + step_along(angle, arm_length)), "an aimed shot");
            return;
        }
        const engine::Vec2 aim(launcher_point + step_along(hand_.real(10, 170), hand_.real(60, 700)));
        if (hand_.between(0, 1)) {
            tap_at(aim, "a shot");
            return;
        }
        note(fmt::format("a dragged shot to {:.0f},{:.0f}", aim.x, aim.y));
        game_.touch(engine::TouchPhase::began, aim + engine::Vec2(hand_.real(-60, 60), hand_.real(-60, 60)));
        game_.step(hand_.between(1, 8));
        game_.touch(engine::TouchPhase::moved, aim);
        game_.step(hand_.between(0, 4));
        game_.touch(engine::TouchPhase::ended, aim);
    }

    void press(engine::Key key)
    {
        note(key == engine::Key::back ? "back key" : "menu key");
        game_.key(key);
    }

    // Mostly forward, by a minute to some days; now and then back by some hours.
    void jump_clock()
    {
        constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
        const int roll = hand_.between(1, 10);
        const int seconds = roll <= 4   ? hand_.between(minute, 40 * minute)
                            : roll <= 7 ? hand_.between(hour, 12 * hour)
                            : roll <= 9 ? hand_.between(day - hour, 3 * day)
                                        : -hand_.between(hour, 6 * hour);
        note(fmt::format("clock moved by {} s", seconds));
        game_.set_clock(local_time(engine::wall_clock().now() + seconds));
    }

    void answer_payment()
    {
        if (!run_.bridge) {
            tap_widget();
            return;
        }
        const int roll = hand_.between(1, 10);
        const char* result = roll <= 6 ? "1" : roll <= 8 ? "0" : roll <= 9 ? "2" : "3";
        note(fmt::format("payment answered with \"{}\"", result));
        try {
            game_.pay(result);
            ++(result == std::string_view("1") ? report_.payments_granted : report_.payments_refused);
        } catch (const DriveError&) {
            // None was waiting.
        }
    }

    void wait_long()
    {
        const double seconds = hand_.real(2, 40);
        note(fmt::format("wait {:.1f} s", seconds));
        game_.wait(seconds);
    }

    void note(std::string input)
    {
        log_.clear();
        if (run_.trace)
            fmt::print(stderr, "input {}, with {} showing: {}\n", report_.inputs, describe(game_.windows()), input);
        inputs_.push_back(std::move(input));
        if (inputs_.size() > inputs_kept)
            inputs_.pop_front();
    }

    void check()
    {
        const std::vector<std::string> windows = game_.windows();
        report_.windows_seen.insert(windows.begin(), windows.end());
        if (game_.battle()) {
            for (const std::string& window : windows) {
                if (window != "fight")
                    report_.windows_over_level.insert(window);
            }
        }
        if (game_.faults() > 0)
            fail(fmt::format("the game met {} fault(s)", game_.faults()));
        else if (UtilData::get_gold() < 0 || UtilData::get_life() < 0)
            fail(fmt::format("gold {}, lives {}", UtilData::get_gold(), UtilData::get_life()));
        else if (std::ranges::any_of(boosters, [](BallType booster) { return UtilData::get_tool_nums(booster) < 0; }))
            fail("a stock of boosters went below zero");
        else if (std::ranges::count(windows, "exit") > 0 && windows != std::vector<std::string>{"exit", "load"})
            fail("the quit question stands over another screen than the title");
    }

    // Within a bounded number of inputs, as a player who wants the map would find it.
    void go_home()
    {
        for (int input = 0; input < most_inputs_home && report_.problems.empty(); ++input) {
            const std::vector<std::string> showing = game_.windows();
            if (showing == the_map) {
                game_.wait(seconds_per_input_home);
                if (game_.battle())
                    fail("a level still runs under the map");
                return;
            }
            ++report_.inputs_home;
            take_a_step_home(showing);
            game_.wait(seconds_per_input_home);
            check();
        }
        if (report_.problems.empty())
            fail(fmt::format("the map is out of reach from {}", describe(game_.windows())));
    }

    // Tries the ways of each set of windows in turn, so that one which leads back to the same windows is not taken
    // again until the others have been.
    void take_a_step_home(const std::vector<std::string>& showing)
    {
        const std::vector<std::optional<Target>> ways = ways_home(showing);
        if (const std::optional<Target>& way = ways[tries_[showing]++ % ways.size()])
            tap_at(way->point, way->name);
        else
            press(engine::Key::back);
    }

    // The buttons of the dialogs that lead towards the map, the back key (as nothing), those of the screens below,
    // and then whatever else a dialog offers.
    std::vector<std::optional<Target>> ways_home(const std::vector<std::string>& showing)
    {
        std::vector<std::string> windows = showing;
        std::ranges::stable_partition(windows, [](const std::string& window) { return !is_screen(window); });
        std::vector<std::optional<Target>> ways;
        const auto add = [&](bool leading_home, bool on_screens) {
            for (const std::string& window : windows) {
                if (is_screen(window) != on_screens)
                    continue;
                for (const ShownWidget& shown : game_.tree(window)) {
                    if (shown.touchable && leads_home(window, shown.name) == leading_home)
                        ways.push_back(Target{window + '/' + shown.name, shown.box.centre()});
                }
            }
        };
        add(true, false);
        ways.emplace_back();
        add(true, true);
        add(false, false);
        // Some lessons close only when the player touches the field, as they say, and hold the pause meanwhile.
        if (std::ranges::any_of(showing, [](const std::string& window) { return window.starts_with("teach_"); }))
            ways.push_back(Target{"a touch on the field", field_point});
        return ways;
    }

    static bool is_screen(const std::string& window)
    {
        return window == "fight" || window == "home" || window == "user";
    }

    static bool leads_home(const std::string& window, std::string_view widget)
    {
        if (window == "load")
            return widget == "getItem";
        return std::ranges::count(ways_out, widget) > 0;
    }

    void fail(const std::string& what)
    {
        std::string text =
            fmt::format("seed {} ({}{}), input {}: {}, with {} showing\n", run_.seed, name_of(run_.record),
                        run_.bridge ? ", bridge" : "", report_.inputs, what, describe(game_.windows()));
        if (const std::optional<BattleState> battle = game_.battle()) {
            text += fmt::format("  level {}: state {}, launcher {}, {} shots and {:.0f} s left\n", battle->battleId,
                                static_cast<int>(battle->isWin), battle->canshoot && battle->ready ? "free" : "held",
                                battle->shootnum, battle->beginTime);
        }
        text += "  the last inputs:\n";
        for (const std::string& input : inputs_)
            text.append("    ").append(input).push_back('\n');
        report_.problems.push_back(text.append("  the log since the last began:\n").append(log_.text()));
    }

    struct InputWeight {
        void (Monkey::*act)();
        int weight;
    };
    static constexpr std::array inputs{
        InputWeight{&Monkey::tap_widget, 28},    InputWeight{&Monkey::hold, 3},
        InputWeight{&Monkey::burst, 5},          InputWeight{&Monkey::tap_anywhere, 8},
        InputWeight{&Monkey::double_tap, 7},     InputWeight{&Monkey::drag, 10},
        InputWeight{&Monkey::shoot, 14},         InputWeight{&Monkey::press_back, 7},
        InputWeight{&Monkey::press_menu, 1},     InputWeight{&Monkey::jump_clock, 4},
        InputWeight{&Monkey::answer_payment, 7}, InputWeight{&Monkey::wait_long, 6},
    };
    static constexpr int total_weight = [] {
        int sum = 0;
        for (const InputWeight& input : inputs)
            sum += input.weight;
        return sum;
    }();

    Driver& game_;
    const MonkeyRun& run_;
    MonkeyReport& report_;
    KeptLog& log_;
    engine::Random hand_;
    std::deque<std::string> inputs_;
    std::map<std::vector<std::string>, std::size_t> tries_;
};

// What the record must still hold when the game starts again.
struct Holdings {
    int gold = UtilData::get_gold();
    int lives = UtilData::get_life();
    std::array<int, boosters.size()> stocks{UtilData::get_tool_nums(boosters[0]), UtilData::get_tool_nums(boosters[1]),
                                            UtilData::get_tool_nums(boosters[2])};
    int stars = UtilData::get_totals_statrs();
    int best_endless_score = UtilData::getHighsetScore();

    bool operator==(const Holdings&) const = default;
};

std::string describe(const Holdings& held)
{
    return fmt::format("gold {}, lives {}, boosters {}, stars {}, best endless score {}", held.gold, held.lives,
                       fmt::join(held.stocks, "/"), held.stars, held.best_endless_score);
}

} // namespace

MonkeyReport play_monkey(const MonkeyRun& run)
{
    KeptLog log;
    engine::TemporaryDir folder;
    DriveOptions options{.data_dir = folder.path(), .seed = run.seed, .clock = start_clock, .log = log.sink()};
    MonkeyReport report;
    try {
        if (run.record != StartingRecord::fresh) {
            // A first start, and the record of a player who has come so far, read back by the next start.
            Driver first(options);
            write_starting_record(run.record);
            first.save();
            if (first.faults() > 0)
                throw std::runtime_error("the first start met a fault");
        }
        options.bridge = run.bridge;
        std::optional<Driver> game(options);
        Monkey(*game, run, report, log).play();
        if (report.problems.empty()) {
            // At the same moment, so that no lives grow back.
            const Holdings held;
            options.clock = local_time(engine::wall_clock().now());
            game.reset();
            game.emplace(options);
            if (const Holdings again; again != held) {
                report.problems.push_back(fmt::format("seed {} ({}): the next start found {} where {} was left",
                                                      run.seed, name_of(run.record), describe(again), describe(held)));
            }
            game->wait(1);
            if (game->faults() > 0)
                report.problems.push_back(fmt::format("seed {} ({}): the next start met a fault\n{}", run.seed,
                                                      name_of(run.record), log.text()));
        }
    } catch (const std::exception& error) {
        report.problems.push_back(fmt::format("seed {} ({}), input {}: threw {}\n{}", run.seed, name_of(run.record),
                                              report.inputs, error.what(), log.text()));
    }
    return report;
}

} // namespace bw
