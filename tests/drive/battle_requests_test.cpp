/*
 * Drives battles through text requests and checks that entering a level leaves nothing behind from
 * what went on before. The first test reads the running battle back as JSON. The second interrupts
 * the game at many points, among them the splash, the map and several window changes, and then
 * lets time pass so that a leftover callback would show itself.
 */
#include "drive/protocol.h"
#include "engine/core/clock.h"
#include "support/journey_test.h"

#include <nlohmann/json.hpp>

namespace {

using namespace bw;
using nlohmann::json;

class BattleRequestsTest : public GameTest {
protected:
    json ask(const json& request) { return json::parse(answer(*game, request.dump())); }
    // The level goes in as given, a number or a name, and only the ok of the reply comes back.
    bool enter(const json& level) { return ask({{"do", "enter"}, {"level", level}})["ok"]; }
    json battle() { return ask({{"do", "battle"}}).at("battle"); }
};

TEST_F(BattleRequestsTest, EnterClearsTheScreenAndBattleDescribesWhatRuns)
{
    start().wait(2);
    const auto lives = game->get("bubblelife");
    // With no battle running the answer is null, not an error.
    EXPECT_EQ(battle(), nullptr);
    EXPECT_TRUE(enter("endless"));
    ask(json::parse(R"({"do": "level", "record": {"id": 50, "gamemode": 1, "winType": 1, "keyNum": 1, "ballQty": 8,
        "screenNum": 0.5, "ballNum": [1], "shootlist": [3, 4], "ballControl": [". P . . . . . . ."],
        "scoreLevel": [1, 2, 3]}})"));
    // Enters over the endless battle that is still running. The two refused requests that follow
    // must leave level 50 in place, as the battleId below confirms.
    EXPECT_TRUE(enter(50));
    EXPECT_FALSE(enter(1000));
    EXPECT_FALSE(enter("boundless"));

    game->wait(5);
    EXPECT_EQ(battle(), json::parse(R"({"battleId": 50, "score": 0, "isWin": 0, "hitKeyNum": 0, "shootnum": 8,
        "beginTime": 0, "combo": 0, "current_y": -0.5, "canshoot": true, "ready": true, "current": 3, "next": 4,
        "bubbles": [{"x": 104.5, "y": 534.5, "face": 8}]})"));
    EXPECT_EQ(game->windows(), std::vector<std::string>{"fight"});
    // Entering three times, with two refusals, has cost no life.
    EXPECT_EQ(game->get("bubblelife"), lives);
}

using EnterTest = JourneyTest;

TEST_F(EnterTest, NothingThatWasUnderWayActsOnTheNewBattle)
{
    // Waits for the window to slide in, since the tap needs its widget in place, and returns right
    // after the tap, while the change it started is still under way.
    const auto tap_in_level = [this](const char* window, const char* widget) {
        game->enter(50);
        game->show(window, 1);
        game->wait(slide_seconds);
        tap(window, widget, 0);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the splash", [] {}},
        {"the way to the map", [this] { wait_for("load"), tap("load", "getItem", 0); }},
        {"the map", [this] { leave_title(); }},
        {"a window that opens the map as it closes", [this] { game->show("set"); }},
        {"an overlay that is opening", [this] { game->show("teach_3"); }},
        {"a retry", [&] { tap_in_level("pause", "tryItem"); }},
        {"leaving for the map", [&] { tap_in_level("pause", "levelItem"); }},
        {"the way to the next level", [&] { tap_in_level("result", "contineItem"); }},
    };
    for (const auto& [what, set_going] : cases) {
        SCOPED_TRACE(what);
        start().level(easy_level(50));
        set_going();
        const std::time_t time = engine::wall_clock().now();
        game->enter(50);
        // Entering is immediate and must not advance the game's clock.
        EXPECT_EQ(engine::wall_clock().now(), time);
        EXPECT_EQ(game->windows(), Windows{"fight"});
        // The fly-in, and the heroine's drop.
        game->wait(1.5);
        // By now anything left from before has had time to act. It must neither open a window nor
        // keep the launcher from being ready.
        EXPECT_TRUE(game->battle() && game->battle()->canshoot);
        EXPECT_EQ(game->windows(), Windows{"fight"});
    }
}

} // namespace
