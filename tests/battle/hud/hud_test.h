// The fixture for the windows that stand over a level.
#pragma once

#include "battle/field_test.h"
#include "player/util_data.h"

#include <algorithm>

class HudTest : public FieldTest {
protected:
    // Long enough for any of the windows to slide in or away, and for a tick.
    static constexpr double a_moment = 0.7;

    // Plays a grid that the shots never match, so that only the allowance can end the level.
    void play_level(int id, bw::GameMode mode = bw::GameMode::shots)
    {
        level.id = id;
        level.gamemode = mode;
        begin({"# # # # # # # # #", " # # # # # # # # ."}, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6});
    }

    void tap(const std::string& widget, const std::string& window = "fight") { game->tap(window, widget); }
    void tap_and_wait(const std::string& widget, const std::string& window = "fight")
    {
        tap(widget, window);
        game->wait(a_moment);
    }
    // Whether that made the launcher fire.
    bool tap_field()
    {
        game->tap({320, 450});
        return scene().gun().shot();
    }

    std::string text(const std::string& widget, const std::string& window = "fight")
    {
        return game->widget(window, widget).text;
    }
    bool has(const std::string& widget, const std::string& window = "fight")
    {
        return std::ranges::count(game->tree(window), widget, &bw::ShownWidget::name) > 0;
    }
    bool showing(const std::string& window) { return std::ranges::count(game->windows(), window) > 0; }

    // The launcher takes one from the stock only when it fires a booster.
    bool fires(bw::BallType booster)
    {
        wait_for_launcher();
        const int stock = bw::UtilData::get_tool_nums(booster);
        bw::UtilData::set_tool_nums(booster, stock + 1);
        return tap_field() && bw::UtilData::get_tool_nums(booster) == stock;
    }
};
