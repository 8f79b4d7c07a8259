/*
 * Builds a run that is the same each time, with a fixed seed and start time, and gives tests short
 * ways to step, touch and look at it. Faults are counted against a mark that `take_faults` moves
 * on, and the destructor fails the test if any are left.
 */
#include "support/run_test.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/storage/files.h"

#include <fstream>
#include <utility>

namespace {

// Midday UTC on 15 January 2027.
constexpr std::time_t start_time = 1'800'014'400;

} // namespace

// `log` and `data_dir` are declared before `run`, so they exist when it is built and outlive it.
RunTest::RunTest()
    : run({.asset_dir = engine::find_asset_dir("bubblewick"),
           .data_dir = data_dir.path(),
           .seed = 1,
           .clock = start_time,
           .log = log.sink()})
{
    run.run_scene(std::make_shared<engine::Node>(engine::screen_size));
}

RunTest::~RunTest()
{
    EXPECT_EQ(take_faults(), 0) << log.text();
}

void RunTest::step(int steps)
{
    for (int done = 0; done < steps; ++done)
        run.step();
}

void RunTest::wait(double seconds)
{
    step(static_cast<int>(engine::steps_in(seconds)));
}

void RunTest::touch(engine::TouchPhase phase, engine::Vec2 point)
{
    engine::input().touch({phase, point});
}

void RunTest::tap(engine::Vec2 point)
{
    touch(engine::TouchPhase::began, point);
    touch(engine::TouchPhase::ended, point);
}

engine::Color RunTest::color_at(engine::Vec2 point)
{
    run.draw();
    // The picture's rows count from the top and the scene's y from the bottom, so y = 0 reads row
    // height - 1.
    return engine::renderer().capture().pixel(static_cast<int>(point.x),
                                              static_cast<int>(engine::screen_size.height - 1 - point.y));
}

void RunTest::write_asset(const std::string& path, std::string_view content)
{
    const std::filesystem::path folder = data_dir.path() / "assets";
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << content;
    engine::files().add_search_path(folder, true);
}

int RunTest::take_faults()
{
    // With 3 faults in all and 1 taken before, this gives 2 and moves the mark to 3, so the next
    // call gives 0.
    return run.fault_count() - std::exchange(faults_taken_, run.fault_count());
}
