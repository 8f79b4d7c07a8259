// The fixture for tests that go from screen to screen with real touches, as a player does.
#pragma once

#include "player/util_data.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The game is not started until `start` or `reach_map`, so a test can set `options` first.
class JourneyTest : public GameTest {
protected:
    using Windows = std::vector<std::string>;

    // Long enough for a dialog to slide in or out; for the curtain to close and open again.
    static constexpr double slide_seconds = 0.7;
    static constexpr double curtain_seconds = 2.7;

    // Starts the game and taps through the title screen. `prepare` may fill the player record first. Today's award
    // counts as taken, so that nothing stands over the map.
    void reach_map(const std::function<void()>& prepare = {})
    {
        start();
        bw::UtilData::set_awradDaily_open(1, true);
        if (prepare)
            prepare();
        leave_title();
    }

    void leave_title()
    {
        wait_for("load");
        tap("load", "getItem", curtain_seconds);
    }

    // From the map, where its marker must be in view, to the launcher being ready.
    void start_level(int level)
    {
        tap("home", "marker_" + std::to_string(level));
        tap("start", "contineItem", curtain_seconds);
        wait_for_launcher();
    }

    // Taps, and waits for what that sets off.
    void tap(const std::string& window, const std::string& widget, double seconds = slide_seconds)
    {
        game->tap(window, widget);
        game->wait(seconds);
    }

    void press_back(double seconds = slide_seconds)
    {
        game->key(engine::Key::back);
        game->wait(seconds);
    }

    // Throws after ten minutes of the game's time. `each_second` is what the player does meanwhile.
    void wait_until(const std::function<bool()>& done, const std::function<void()>& each_second = {})
    {
        for (int step = 0; !done(); ++step) {
            if (step == 10 * 60 * 60)
                throw std::runtime_error("waited in vain, with " + testing::PrintToString(game->windows()));
            if (each_second && step % 60 == 0)
                each_second();
            game->step(1);
        }
    }

    // Until the window has come to rest.
    void wait_for(const std::string& window, const std::function<void()>& each_second = {})
    {
        wait_until([&] { return showing(window); }, each_second);
        game->wait(slide_seconds);
    }

    void wait_for_launcher()
    {
        wait_until([this] { return game->battle() && game->battle()->ready; });
    }

    // Fires, straight up by default, until the window opens.
    void shoot_until(const std::string& window, engine::Vec2 target = engine::screen_centre)
    {
        wait_for(window, [this, target] { game->tap(target); });
    }

    bool showing(const std::string& window) const { return std::ranges::count(game->windows(), window) > 0; }
    std::string text(const std::string& window, const std::string& label) const
    {
        return game->widget(window, label).text;
    }

    // Whether the widget is visible, wherever it is. It may be given by a path.
    bool has(const std::string& window, const std::string& widget) const
    {
        try {
            game->widget(window, widget);
            return true;
        } catch (const bw::DriveError&) {
            return false;
        }
    }

    // Stores wins of the levels from 1 on.
    static void store_wins(int levels, int stars_each = bw::max_stars)
    {
        for (int level = 1; level <= levels; ++level)
            bw::UtilData::set_tower_stars_score(level, stars_each, 1);
    }

    // One pudding under a red row, and red shots: the first of them wins, with three stars.
    static bw::BattleConfig easy_level(int id)
    {
        constexpr auto red = static_cast<bw::BallFace>(1);
        bw::GridRows rows(2);
        rows[0].fill(red);
        rows[1][0] = bw::BallFace::pudding;
        return {.id = id,
                .ballQty = 5,
                .screenNum = 1,
                .ballNum = {red},
                .ballControl = rows,
                .shootlist = {red},
                .scoreLevel = {1, 2, 3}};
    }

    // The same, but its only shot is orange. Whoever plays on has red ones.
    static bw::BattleConfig hopeless_level(int id)
    {
        bw::BattleConfig level = easy_level(id);
        level.ballQty = 1;
        level.shootlist.insert(level.shootlist.begin(), static_cast<bw::BallFace>(2));
        return level;
    }

    const Windows just_the_map{"home", "user"};
};
