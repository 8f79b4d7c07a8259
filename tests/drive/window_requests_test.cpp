/*
 * Checks that tap requests meet the same obstacles as a finger, and that the tree request shows
 * just what can be seen. Both tests register two windows with the same layout, so that one can be
 * laid over the other.
 */
#include "drive/protocol.h"
#include "support/game_test.h"
#include "ui/window/game_ui_manager.h"

#include <nlohmann/json.hpp>

namespace {

using namespace bw;
using nlohmann::json;

class WindowRequestsTest : public GameTest {
protected:
    WindowRequestsTest()
    {
        options.start.show_splash = false;
        start();
        for (const char* key : {"lower", "upper"})
            GameUIManager::window_registry()[key] = [] { return std::make_unique<Dlgbase>("scripts/SDK_test.json"); };
    }

    json ask(const json& request) { return json::parse(answer(*game, request.dump())); }
    // Names the lower window even when the upper one covers it, which the routing test relies on.
    bool tap(const char* widget) { return ask({{"do", "tap"}, {"window", "lower"}, {"widget", widget}})["ok"]; }
};

TEST_F(WindowRequestsTest, ATapIsRoutedAsAFingersIs)
{
    EXPECT_FALSE(tap("Button_1"));
    EXPECT_FALSE(ask({{"do", "show"}, {"window", "unknown"}})["ok"]);
    ask({{"do", "show"}, {"window", "lower"}, {"data", 4}});
    const Dlgbase& lower = *GameUIManager::find_window("lower");
    EXPECT_EQ(lower.data, 4);

    int taps = 0;
    lower.get("Button_2")->on_tap([&] { ++taps; });
    lower.get("Button_1")->set_visible(false);
    // A hidden button refuses the tap, while a tap on the title inside a button reaches the
    // button's handler.
    EXPECT_FALSE(tap("Button_1"));
    EXPECT_TRUE(tap("Button_2/title"));
    EXPECT_EQ(taps, 1);

    ask({{"do", "show"}, {"window", "upper"}});
    EXPECT_EQ(ask({{"do", "windows"}})["showing"], json({"lower", "upper"}));
    EXPECT_TRUE(tap("Button_2"));
    // The request is accepted, but the covering window takes the touch, so the count stays at 1.
    EXPECT_EQ(taps, 1);
}

TEST_F(WindowRequestsTest, TheTreeListsWhatIsVisible)
{
    game->show("lower");
    GameUIManager::find_window("lower")->get("Button_1")->set_visible(false);
    const json widgets = ask({{"do", "tree"}, {"window", "lower"}})["widgets"];
    const auto button = std::ranges::find_if(widgets, [](const json& each) { return each["name"] == "Button_2"; });
    ASSERT_NE(button, widgets.end());
    EXPECT_EQ(*button, json({{"name", "Button_2"}, {"touchable", true}, {"box", {327, 674, 216, 88}}}));
    // The tree is a flat list in which a child follows its parent, so the next entry is the
    // button's title.
    EXPECT_EQ(button[1]["text"], "Pay 1");
    EXPECT_EQ(widgets.dump().find("Exit"), std::string::npos);
}

} // namespace
