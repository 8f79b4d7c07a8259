/*
 * Checks the requests that change lasting state: saved values, level records and payments. Values
 * are written through one running game and read back by another that starts from a copy of its
 * files. The other tests follow the regrowth of lives across a restart, the replacement of a level
 * and the order in which payments are answered.
 */
#include "drive/protocol.h"
#include "levels/catalogue.h"
#include "payment/sdk_mgr.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace {

using namespace bw;
using nlohmann::json;

class RecordRequestsTest : public GameTest {
protected:
    json ask(const json& request) { return json::parse(answer(*game, request.dump())); }
    json get(const char* key) { return ask({{"do", "get"}, {"key", key}}).at("value"); }
    bool set(const char* key, const json& value) { return ask({{"do", "set"}, {"key", key}, {"value", value}})["ok"]; }
};

TEST_F(RecordRequestsTest, WhatARequestWroteIsOnDiskWhenItIsAnswered)
{
    start();
    // The number does not fit into 32 bits, and the text starts with digits, so both its type and
    // its end must survive storage.
    const json values{{"flag", true}, {"number", -5'000'000'000}, {"text", "950:3"}};
    for (const auto& [key, value] : values.items())
        EXPECT_TRUE(set(key.c_str(), value));
    // Fractions, null and arrays cannot be stored, and neither can the largest unsigned number,
    // which exceeds a signed 64-bit one.
    for (const json& refused : {json(1.5), json(), json::array(), json(~std::uint64_t{0})})
        EXPECT_FALSE(set("refused", refused)) << refused;

    // The files as a kill would leave them.
    const engine::TemporaryDir snapshot;
    // Copied while the first game is still running, so a value that it would only write on
    // quitting is missing here.
    std::filesystem::copy(data_dir.path(), snapshot.path());
    options.data_dir = snapshot.path();
    start();
    for (const auto& [key, value] : values.items())
        EXPECT_EQ(get(key.c_str()), value);
    // A refused value must not leave its key behind either.
    EXPECT_EQ(get("refused"), nullptr);
    EXPECT_EQ(get("bubblegold"), 100);
    // The snapshot goes out of scope at the end of this test, so the game that uses it has to end
    // first.
    quit();
}

TEST_F(RecordRequestsTest, LivesRegrowWhileTheGameRunsButNotWhileItIsClosed)
{
    start().set("bubblelife", 2);
    options.clock = "2027-01-15T14:00:00";
    // One life takes twenty minutes of running time. After 19 there are still two, so the time
    // between the two starts has not counted.
    start().wait(19 * 60);
    EXPECT_EQ(get("bubblelife"), 2);
    game->wait(60);
    EXPECT_EQ(get("bubblelife"), 3);
}

TEST_F(RecordRequestsTest, LevelReplacesARecordUnlessItIsMalformed)
{
    start();
    json request = json::parse(R"({"do": "level", "record": {"id": 1, "gamemode": 3, "winType": 2, "keyNum": 0,
        "ballQty": 99, "time": 999, "screenNum": 2, "ballNum": [1, 2], "shootlist": [13], "description": "",
        "ballControl": [[1, 1, 1, 1, 12, 2, 2, 2, 0]], "boss": {"index": 2, "life": 4}, "scoreLevel": [0, 2, 3]}})");
    // Looked up before the request and read after it: the record must be replaced in place, or
    // this pointer would still show the old one.
    const BattleConfig* level = find_level(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(ask(request)["ok"], true);
    EXPECT_EQ(level->boss.life, 4);

    request["record"]["ballControl"][0] = {1, 2};
    EXPECT_EQ(ask(request)["error"], "at /record/ballControl/0: expected 9 cells, not 2");
    // The bad row is refused as a whole, and the boss from the earlier request is still in the
    // fifth cell.
    EXPECT_EQ(level->ballControl.at(0)[4], BallFace::boss);
}

TEST_F(RecordRequestsTest, PayAnswersTheOldestWaitingPayment)
{
    options.bridge = true;
    start();
    std::string heard;
    // A statistics call ahead of the payments must not be taken for one: the first answer goes to
    // 14.
    SdkMgr::stat("activate");
    for (const char* code : {"14", "9"})
        SdkMgr::pay(code,
                    [&](const std::string& result, const std::string& data) { heard += data + "=" + result + " "; });

    EXPECT_EQ(ask({{"do", "pay"}, {"result", "2"}})["code"], "14");
    EXPECT_EQ(ask({{"do", "pay"}, {"result", 1}})["code"], "9");
    // Both payments are answered by now, so there is none left for this result.
    EXPECT_EQ(ask({{"do", "pay"}, {"result", "1"}})["ok"], false);
    EXPECT_EQ(heard, "14=2 9=1 ");
}

} // namespace
