/*
 * Turns level and chunk JSON into BattleConfig and UnbattleConfig, testing values as they are
 * read. A failed check calls fail on the very JSON node that is wrong, which throws, so a caller
 * gets a whole record or none. Both record readers share the readers for grids, screens and shoot
 * lists. A grid may mix drawn and coded rows, and both forms end as the same face codes.
 */
#include "levels/record_reader.h"

#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>

namespace bw {
namespace {

using engine::Json;

// A cell's sign stands at the place of its code; the blanks are the codes that no grid may hold.
constexpr std::string_view cell_signs = ".1234567P?$#B*       abcdefg";

// Far beyond any real level, yet small enough for the game's arithmetic.
constexpr int largest_count = 1'000'000;
constexpr int most_boss_lives = 1000;
constexpr float most_screens = 100;
constexpr int boss_kinds = 2;

int number_within(const Json& json, int low, int high)
{
    const int number = json.as<int>();
    if (number < low || number > high)
        json.fail(fmt::format("expected a number from {} to {}", low, high));
    return number;
}

template <class Code>
Code code_up_to(const Json& json, Code last)
{
    // Accepts each number from 1 to last, so the enum must have no gap there; 0 is refused.
    return static_cast<Code>(number_within(json, 1, static_cast<int>(last)));
}

std::vector<BallFace> read_drawn_cells(const Json& row, bool shifted)
{
    const auto text = row.as<std::string>();
    // The row at index 1 starts with a blank and the one at index 0 does not. An empty text passes
    // here for an unshifted row and is caught by the cell count in read_grid.
    if (text.starts_with(' ') != shifted)
        row.fail(shifted ? "this row lies half a bubble to the right, so it must start with a blank"
                         : "this row lies against the left wall, so it must not start with a blank");
    std::vector<BallFace> cells;
    for (const char sign : text) {
        if (sign == ' ')
            continue;
        // Blanks must be gone by now: find would match one at place 14, a code that no grid may
        // hold. For '$' it gives 10.
        const std::size_t code = cell_signs.find(sign);
        if (code == std::string_view::npos)
            row.fail(fmt::format("cell {} of \"{}\" is no known sign", cells.size() + 1, text));
        cells.push_back(static_cast<BallFace>(code));
    }
    return cells;
}

std::vector<BallFace> read_coded_cells(const Json& row)
{
    std::vector<BallFace> cells;
    for (const Json& cell : row.items()) {
        // The number is used as an index below, so cell_signs has to reach the place of dye_7.
        const int code = number_within(cell, 0, code_of(BallFace::dye_7));
        if (cell_signs[code] == ' ')
            cell.fail(fmt::format("{} is not the code of a cell", code));
        cells.push_back(static_cast<BallFace>(code));
    }
    return cells;
}

std::vector<BallFace> read_pool(const Json& json)
{
    if (json.size() == 0)
        json.fail("expected at least one colour");
    std::vector<BallFace> colours;
    for (const Json& item : json.items())
        colours.push_back(code_up_to(item, BallFace::colour_7));
    return colours;
}

std::vector<BallFace> read_shootlist(const Json& json)
{
    std::vector<BallFace> faces;
    for (const Json& item : json.items()) {
        const auto face = static_cast<BallFace>(item.as<int>());
        if (!is_colour(face) && face != BallFace::random)
            item.fail("expected a colour from 1 to 7, or 13 for a random one");
        faces.push_back(face);
    }
    return faces;
}

float read_screens(const Json& json)
{
    const auto screens = json.as<float>();
    if (screens <= 0 || screens > most_screens)
        json.fail(fmt::format("expected a number above 0 and up to {}", most_screens));
    return screens;
}

StarScores read_star_scores(const Json& json)
{
    const auto scores = json.list_of<int>();
    // The size is tested first because front and back need a list that is not empty. With a first
    // score of at least 0 the sorted order bounds the rest, so 0, 0, 500 passes and 0, 0, 0 fails.
    if (scores.size() != max_stars || scores.front() < 0 || scores.back() == 0 || !std::ranges::is_sorted(scores))
        json.fail("expected three rising scores");
    return {scores[0], scores[1], scores[2]};
}

} // namespace

GridRows read_grid(const Json& json)
{
    if (json.size() == 0)
        json.fail("expected at least one row");
    GridRows rows;
    for (const Json& row : json.items()) {
        // The count of rows stored so far is the index of this one, so the second, the fourth and
        // so on are shifted.
        const bool shifted = rows.size() % 2 == 1;
        const auto cells = row.is_text() ? read_drawn_cells(row, shifted) : read_coded_cells(row);
        if (cells.size() != grid_columns)
            row.fail(fmt::format("expected {} cells, not {}", grid_columns, cells.size()));
        std::ranges::copy(cells, rows.emplace_back().begin());
    }
    return rows;
}

BattleConfig read_battle_config(const Json& json)
{
    // Braced initialisers run in the order written, so the first faulty field in this order is the
    // one reported.
    BattleConfig level{.id = number_within(json["id"], 1, largest_count),
                       .gamemode = code_up_to(json["gamemode"], GameMode::sinking),
                       .winType = code_up_to(json["winType"], WinType::boss),
                       .screenNum = read_screens(json["screenNum"]),
                       .ballNum = read_pool(json["ballNum"]),
                       .ballControl = read_grid(json["ballControl"]),
                       .shootlist = read_shootlist(json["shootlist"]),
                       .scoreLevel = read_star_scores(json["scoreLevel"]),
                       .description = json.get<std::string>("description", "")};

    // A field that the level's mode and goal do not use may be left out.
    const auto read_count = [&](std::string_view field, bool used, int& count) {
        // A used field must be at least 1; an unused one is still checked when present but may be
        // 0. A "time" of 0 thus passes in shots mode and fails in time mode. When an unused field
        // is absent, the count keeps its default.
        if (used || json.has(field))
            count = number_within(json[field], used ? 1 : 0, largest_count);
    };
    read_count("keyNum", level.winType == WinType::puddings, level.keyNum);
    read_count("ballQty", level.gamemode == GameMode::shots, level.ballQty);
    read_count("time", level.gamemode == GameMode::time, level.time);
    // Unlike the counts above, a boss block in a level with another goal is not even looked at.
    if (level.winType == WinType::boss) {
        level.boss = {number_within(json["boss"]["index"], 1, boss_kinds),
                      number_within(json["boss"]["life"], 1, most_boss_lives)};
    }
    return level;
}

UnbattleConfig read_unbattle_config(const Json& json)
{
    return {.id = number_within(json["id"], 1, largest_count),
            .level = number_within(json["level"], 1, last_endless_step),
            .screenNum = read_screens(json["screenNum"]),
            .ballControl = read_grid(json["ballControl"]),
            .shootlist = read_shootlist(json["shootlist"])};
}

} // namespace bw
