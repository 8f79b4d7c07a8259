/*
 * Sends malformed, incomplete and impossible requests to a running game through the same entry
 * point that valid ones use. Each reply has to carry a reason that points at the mistake, and
 * afterwards the step count, the clock and the open windows must be as they were. One valid
 * request at the end shows that the game still answers.
 */
#include "drive/protocol.h"
#include "engine/core/clock.h"
#include "support/game_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace bw;
using nlohmann::json;

using BadRequestsTest = GameTest;

TEST_F(BadRequestsTest, EachIsRefusedWithItsReasonAndChangesNothing)
{
    start();
    const std::time_t before = engine::wall_clock().now();
    // Reading this many nested arrays by recursion could exhaust the stack, so the depth itself
    // must be the reason for refusal.
    constexpr int depth = 100'000;
    // The frame count 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    const struct {
        std::string request;
        const char* reason;
    } cases[] = {
        {"", "parse error"},
        {"[]", "expected an object"},
        {"{}", "\"do\" is missing"},
        {R"({"do": "dance"})", "unknown name \"dance\""},
        {R"({"do": "step"})", "\"frames\" is missing"},
        {R"({"do": "step", "frames": -1})", "forwards"},
        {R"({"do": "step", "frames": 1.5})", "whole number"},
        {R"({"do": "step", "frames": true})", "at /frames"},
        {R"({"do": "step", "frames": 4294967297})", "smaller number"},
        {R"({"do": "touch", "phase": "began", "x": 1e300, "y": 0})", "at /x"},
        {R"({"do": "enter", "level": true})", "at /level"},
        {R"({"do": "enter", "level": 101})", "no level 101"},
        {R"({"do": "show", "window": "start", "data": "1"})", "at /data"},
        {R"({"do": "clock", "now": "2027-02-31T12:00:00"})", "not a time"},
        {R"({"do": "pay", "result": "1"})", "no bridge"},
        {R"({"do": "screenshot", "path": "/dev/full"})", "cannot write"},
        {R"({"do": "level", "record": )" + std::string(depth, '[') + std::string(depth, ']') + "}", "too deeply"},
    };
    for (const auto& [request, reason] : cases) {
        const json reply = json::parse(answer(*game, request));
        EXPECT_EQ(reply["ok"], false) << reason;
        // A refusal is an ordinary answer and must not count as a fault.
        EXPECT_EQ(reply["faults"], 0) << reason;
        EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(reason));
    }
    EXPECT_EQ(engine::runtime().step_count(), 0);
    EXPECT_EQ(engine::wall_clock().now(), before);
    EXPECT_THAT(game->windows(), testing::ElementsAre("loading"));

    // A number written with a fraction of zero is still whole, unlike the 1.5 above.
    answer(*game, R"({"do": "step", "frames": 30.0})");
    EXPECT_EQ(engine::runtime().step_count(), 30);
}

} // namespace
