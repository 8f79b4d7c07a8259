/*
 * Feeds small JSON texts to the readers of level records and checks the values that come out or
 * the error they throw. Malformed records are made from one sound text with a single piece
 * swapped, so that a failure has one cause. The last test writes asset files and goes through the
 * catalogue instead, which shows what one bad record costs its own file and its neighbours.
 */
#include "levels/record_reader.h"

#include "engine/storage/json.h"
#include "levels/catalogue.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace {

using namespace bw;
using engine::Json;
using LevelFilesTest = RunTest;

// A sound level, or one with a piece of its text replaced.
std::string level_text(std::string_view piece = "", std::string_view replacement = "")
{
    std::string text = R"({"id": 7, "gamemode": 2, "time": 15, "winType": 1, "keyNum": 1, "screenNum": 2.5,
        "ballNum": [2, 7], "shootlist": [13], "scoreLevel": [1, 20, 30],
        "ballControl": ["1 2 3 4 5 6 7 P . ", " . . . . 1 . . . ."]})";
    // An empty piece is found at 0 with length 0, so the default call returns the text unchanged.
    // Only the first match is replaced, and a piece that is absent makes replace throw
    // std::out_of_range.
    return text.replace(text.find(piece), piece.size(), replacement);
}

TEST(Stars, ComeWithEachThresholdReached)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9999, 1}, {10000, 2}, {14999, 2}, {15000, 3}, {900000, 3}};
    for (const auto& [score, stars] : cases)
        EXPECT_EQ(stars_for_score(score, {1, 10000, 15000}), stars) << score;
}

TEST(RecordReader, ADrawnGridEqualsItsCodes)
{
    // Cells stand at every second character; the second row starts with a space because it lies
    // half a bubble to the right.
    EXPECT_EQ(read_grid(Json::parse(R"(["1 2 3 4 5 6 7 . P", " ? $ # B * a b c g"])")),
              read_grid(Json::parse("[[1, 2, 3, 4, 5, 6, 7, 0, 8], [9, 10, 11, 12, 13, 21, 22, 23, 27]]")));
}

TEST(RecordReader, RefusesWhatIsMalformedWithThePlaceAndTheReason)
{
    const struct {
        const char *piece, *replacement, *complaint;
    } cases[] = {
        {"P . ", "P ", "at /ballControl/0: expected 9 cells, not 8"},
        {"P", "Z", "at /ballControl/0: cell 8"},
        {"\" . .", "\". .", "at /ballControl/1: this row lies half a bubble to the right"},
        {"\"1 2 3 4 5 6 7 P . \"", "[1, 1, 15, 1, 1, 1, 1, 1, 1]", "at /ballControl/0/2: 15 is not"},
        {"\"1 2 3 4 5 6 7 P . \"", "[28, 1, 1, 1, 1, 1, 1, 1, 1]", "at /ballControl/0/0"},
        {"\"gamemode\": 2", "\"gamemode\": 4", "at /gamemode"},
        {"\"gamemode\": 2", "\"gamemode\": 1", "\"ballQty\" is missing"},
        {"\"winType\": 1", "\"winType\": 2", "\"boss\" is missing"},
        {"\"time\": 15", "\"time\": 0", "at /time"},
        {"2.5", "1e9", "at /screenNum"},
        {"[2, 7]", "[]", "at /ballNum"},
        {"[13]", "[1, 8]", "at /shootlist/1"},
        {"[1, 20, 30]", "[1, 30, 20]", "at /scoreLevel"},
        {"[1, 20, 30]", "[]", "at /scoreLevel"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { read_battle_config(Json::parse(level_text(row.piece, row.replacement))); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(row.complaint)));
    }
}

TEST_F(LevelFilesTest, AMalformedFileIsNamedAndLeftOutWhileTheOthersLoad)
{
    write_asset("data/levels/index.json", R"({"story": ["bad.json", "good.json"], "endless": ["endless.json"]})");
    // The first record is sound and has id 1, the second has the bad cell. The error therefore
    // names /1, and level 1 is lost along with its file.
    write_asset("data/levels/bad.json", "[" + level_text("7", "1") + "," + level_text("P", "Z") + "]");
    write_asset("data/levels/good.json", "[" + level_text() + "," + level_text("15", "40") + "]");
    load_catalogue();
    load_catalogue();

    // The second load must not report the same file again.
    EXPECT_EQ(take_faults(), 1);
    EXPECT_TRUE(log.contains("data/levels/bad.json: at /1/ballControl/0")) << log.text();
    EXPECT_EQ(find_level(1), nullptr);
    ASSERT_NE(find_level(7), nullptr);
    EXPECT_EQ(find_level(7)->time, 40) << "the later record of an id holds";
    EXPECT_EQ(find_level(7)->ballControl[0][7], BallFace::pudding);
    EXPECT_FALSE(chunks_of_step(1).empty());
    EXPECT_TRUE(chunks_of_step(11).empty());
}

} // namespace
