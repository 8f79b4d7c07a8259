/*
 * Tests loading in the background: requests return at once, and results are delivered while
 * updateTick is called. The tests therefore pump ticks until a callback or log line shows up, and
 * then compare the callbacks, the texture cache and the count of faults. Single pictures, lists,
 * sheets of frames and loads still pending at the end of a run are covered.
 */
#include "action_scene/resources/g_resource_mgr.h"
#include "action_scene/resources/res_mgr.h"
#include "engine/render/texture_cache.h"
#include "support/run_test.h"

#include <chrono>
#include <thread>

namespace bw {
namespace {

using Results = g_resource_mgr::ListResults;

class Resources : public RunTest {
protected:
    Resources() { g_resource_mgr::init(); }

    static bool tick_until(const std::function<bool()>& done)
    {
        // The time limit turns a callback that never comes into a failed test instead of an
        // endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            g_resource_mgr::updateTick();
            std::this_thread::yield();
        }
        // The condition is evaluated once more here, so it must not change anything when called.
        return done();
    }
};

TEST_F(Resources, APictureArrivesInTheCacheAndGoesToItsLatestCallback)
{
    int first = 0;
    int second = 0;
    g_resource_mgr::loadImage("images/bed.png", [&](const auto&) { ++first; });
    g_resource_mgr::loadImage("images/bed.png", [&](const auto&) { ++second; });
    EXPECT_FALSE(g_resource_mgr::getImage("images/bed.png"));
    // Both loads report to the second callback, one per tick. Were both delivered in a single
    // tick, the count would go from 0 to 2 and this wait would run out.
    ASSERT_TRUE(tick_until([&] { return second == 1; }));
    ASSERT_TRUE(tick_until([&] { return second == 2; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(g_resource_mgr::getImage("images/bed.png"), engine::textures().load("images/bed.png"));
    EXPECT_EQ(log.count("warning"), 2);
}

TEST_F(Resources, AListCompletesOnceDespiteRepeatsAndFailures)
{
    write_asset("torn.png", "not a picture");
    std::vector<Results> completed;
    const auto keep = [&](const Results& results) { completed.push_back(results); };
    EXPECT_TRUE(g_resource_mgr::loadImageList({"images/aa.png", "lost.png", "images/aa.png", "torn.png"}, keep));
    // A second list is refused while one is in progress, and its callback is never called; the
    // final count of two completions confirms it.
    EXPECT_FALSE(g_resource_mgr::loadImageList({"images/ball.png"}, keep));
    ASSERT_TRUE(tick_until([&] { return !completed.empty(); }));
    // Four names with one repeat give three entries. A picture that is missing or unreadable still
    // gets its entry, with a null resource, so failures cannot keep the list from completing.
    EXPECT_EQ(completed[0].size(), 3);
    EXPECT_NE(completed[0].at("images/aa.png").resource, nullptr);
    EXPECT_EQ(completed[0].at("lost.png").resource, nullptr);
    EXPECT_EQ(completed[0].at("torn.png").resource, nullptr);
    EXPECT_EQ(take_faults(), 2);

    EXPECT_TRUE(g_resource_mgr::loadImageList({}, keep));
    // An empty list completes within the call itself, as no tick runs in between. It is accepted
    // because the earlier list has finished.
    ASSERT_EQ(completed.size(), 2);
    EXPECT_TRUE(completed[1].empty());
}

TEST_F(Resources, TheDeveloperChecksEndAndIgnoreASecondStart)
{
    g_resource_mgr::loadTest();
    for (int start = 0; start < 2; ++start) {
        g_resource_mgr::loadTest1();
        g_resource_mgr::loadTest2();
    }
    // Counted after both rounds but before any tick, so a repeated start would show here as extra
    // load lines.
    EXPECT_EQ(log.count("g_resource_mgr:load"), 7);
    ASSERT_TRUE(tick_until([&] { return log.count(": done") == 2; }));
    EXPECT_EQ(log.count(" loaded"), 7);
}

TEST_F(Resources, ASheetGivesOnlyTheFramesThatItLists)
{
    EXPECT_EQ(ResMgr::GetUIFrame("common", 10).value().picture.path(), "ui/common_1.png");
    EXPECT_FALSE(ResMgr::GetUIFrame("common", 99));
}

TEST_F(Resources, ARunMayEndWithLoadsInFlight)
{
    // Fifty loads are started and no tick follows, so no callback may run, not even while the run
    // is being torn down.
    for (int kind = 10; kind < 60; ++kind)
        g_resource_mgr::loadCb(kind, "texture", "images/bed.png", [](const auto&) { ADD_FAILURE(); });
}

} // namespace
} // namespace bw
