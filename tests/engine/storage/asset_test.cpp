/*
 * Feeds broken JSON to the asset loader and checks that the caller gets no result, while the log
 * names the file, the place and the reason. Row numbers in the places count from zero.
 */
#include "engine/storage/asset.h"
#include "support/run_test.h"

namespace engine {
namespace {

using Assets = RunTest;

TEST_F(Assets, AMalformedFileIsRefusedWithItsNameThePlaceAndTheReason)
{
    const struct {
        std::string content, complaint;
    } cases[] = {
        {R"({"rows": [{"tint": "#4a2545"}, {"tint": 3}]})", "at /rows/1/tint: expected a text"},
        {R"({"rows": [{"tint": "#4a25zz"}]})", "at /rows/0/tint: expected a colour"},
        {R"({"rows": [{}]})", "at /rows/0: \"tint\" is missing"},
        {"{\n\"rows\": [,", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [content, complaint] : cases) {
        // Without this, a complaint from an earlier case could satisfy the search below.
        log.clear();
        write_asset("table.json", content);
        const auto loaded = load_asset("table.json", [](const std::string& text) {
            for (const Json& row : Json::parse(text)["rows"].items())
                row["tint"].as<Color>();
            return true;
        });
        EXPECT_FALSE(loaded);
        EXPECT_EQ(take_faults(), 1);
        EXPECT_TRUE(log.contains("table.json: ") && log.contains(complaint)) << log.text();
    }
}

} // namespace
} // namespace engine
