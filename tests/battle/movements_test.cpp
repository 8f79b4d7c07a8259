#include "battle/field_assets.h"
#include "engine/animation/skeleton.h"
#include "support/run_test.h"

namespace bw {
namespace {

using Movements = RunTest;

// Play waits for some of these events, and the heroine would stand up from a win or a loss on one too many.
TEST_F(Movements, EndWithTheEventsThatTheBattleWaitsFor)
{
    using Names = std::vector<std::string>;
    const struct {
        const char* file;
        Names movements;
        Names events;
    } cases[] = {
        {field_asset::heroine,
         {"left", "above", "right", "down", "cool", "happy", "hat", "oh~yeah", "oh~yeah2", "face"},
         {"action_end"}},
        {field_asset::heroine, {"stand", "look", "full", "rabbit", "sad", "fall", "wave"}, {}},
        {field_asset::intro_heroine, {"begin"}, {"action_end"}},
        {field_asset::effects, {"yanhua"}, {"fireword_end"}},
        {field_asset::effects, {"star"}, {}},
    };
    for (const auto& [file, movements, expected] : cases) {
        for (const std::string& movement : movements) {
            Names events;
            const auto figure = scene().add<engine::Skeleton>(file);
            figure->set_frame_handler([&](engine::Skeleton&, const std::string& name, int) { events.push_back(name); });
            figure->play(movement);
            wait(5);
            EXPECT_EQ(events, expected) << movement;
            figure->remove_from_parent();
        }
    }
}

} // namespace
} // namespace bw
