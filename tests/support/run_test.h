// The fixture for tests that need a run: the real engine on the baked assets and a throw-away data folder.
#pragma once

#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/storage/folders.h"
#include "support/captured_log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A test fails if the run meets a fault that it has not taken with take_faults.
class RunTest : public testing::Test {
protected:
    RunTest();
    ~RunTest() override;

    engine::Node& scene() { return *run.scene(); }

    void step(int steps = 1);
    void wait(double seconds);
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);

    // Draws the scene and gives the colour at a point of the screen.
    engine::Color color_at(engine::Vec2 point);

    // Writes a file that is found before the baked assets.
    void write_asset(const std::string& path, std::string_view content);

    // The number of faults since it was last called.
    int take_faults();

    CapturedLog log;
    engine::TemporaryDir data_dir;
    engine::Runtime run;

private:
    int faults_taken_ = 0;
};
