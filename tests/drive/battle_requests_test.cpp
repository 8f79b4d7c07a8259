#include "drive/protocol.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace {

using namespace bw;
using nlohmann::json;

class BattleRequestsTest : public GameTest {
protected:
    json ask(const json& request) { return json::parse(answer(*game, request.dump())); }
    bool enter(const json& level) { return ask({{"do", "enter"}, {"level", level}})["ok"]; }
    json battle() { return ask({{"do", "battle"}}).at("battle"); }
};

TEST_F(BattleRequestsTest, EnterClearsTheScreenAndBattleDescribesWhatRuns)
{
    start().wait(2);
    const auto lives = game->get("bubblelife");
    EXPECT_EQ(battle(), nullptr);
    EXPECT_TRUE(enter("endless"));
    ask(json::parse(R"({"do": "level", "record": {"id": 50, "gamemode": 1, "winType": 1, "keyNum": 1, "ballQty": 8,
        "screenNum": 0.5, "ballNum": [1], "shootlist": [3, 4], "ballControl": [". P . . . . . . ."],
        "scoreLevel": [1, 2, 3]}})"));
    EXPECT_TRUE(enter(50));
    EXPECT_FALSE(enter(1000));
    EXPECT_FALSE(enter("boundless"));

    game->wait(5);
    EXPECT_EQ(battle(), json::parse(R"({"battleId": 50, "score": 0, "isWin": 0, "hitKeyNum": 0, "shootnum": 8,
        "beginTime": 0, "combo": 0, "current_y": -0.5, "canshoot": true, "ready": true, "current": 3, "next": 4,
        "bubbles": [{"x": 104.5, "y": 534.5, "face": 8}]})"));
    EXPECT_EQ(game->windows(), std::vector<std::string>{"fight"});
    EXPECT_EQ(game->get("bubblelife"), lives);
}

} // namespace
