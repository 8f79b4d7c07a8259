// A contact sheet of the catalogue's grids, to judge their shapes side by side: a chapter of twelve story levels a
// page, or two difficulty steps of endless chunks. Each grid is drawn to scale, hanging from its ceiling.
#include "battle/field_assets.h"
#include "battle/rules/grid.h"
#include "engine/core/fault.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/widget/label.h"
#include "levels/catalogue.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bw {
namespace {

using engine::Vec2;

// Level ids run on from chapter to chapter, so this number turns a chapter into its ids. It equals
// grids_per_band times bands, which makes a full chapter fill the sheet exactly.
constexpr int levels_per_page = 12;
constexpr std::size_t grids_per_band = 6;
constexpr int steps_per_page = 2;
constexpr std::size_t bands = 2;
constexpr float margin = 6;
constexpr float caption_height = 22;
constexpr float caption_size = 18;
// A grid's width in the layer: nine bubbles and the half bubble by which every second row stands out.
constexpr double grid_width = 9.5 * 2 * grid::radius;
constexpr engine::Color sheet_colour{24, 28, 40};
constexpr engine::Color ceiling_colour{90, 100, 130};

// One grid of the sheet with the words above it.
struct Thumbnail {
    std::string caption;
    // Borrowed from a level or chunk of the catalogue, which must stay in place until lay_out has
    // drawn it.
    const GridRows* grid;
    // Which boss sits on a boss cell.
    int boss_index = 1;
};

// The face alone doesn't settle a boss's picture, so its index comes along: index 3 gives
// "boss3.jpg". Other faces ignore the index and are named by their code.
std::string picture_of(BallFace face, int boss_index)
{
    if (face == BallFace::boss)
        return field_picture(fmt::format("boss{}.jpg", boss_index));
    return field_picture(fmt::format("{}.png", code_of(face)));
}

// The grid at full size, its top left corner at the node's position.
engine::NodePtr draw_grid(const Thumbnail& thumbnail)
{
    const auto rows = static_cast<int>(thumbnail.grid->size());
    // The centres of the first and last rows lie rows - 1 spacings apart, and a radius is added at
    // either end. Three rows thus take two spacings and one diameter.
    const double height = grid::row_spacing * (rows - 1) + 2 * grid::radius;
    auto node =
        std::make_shared<engine::Node>(engine::Size{static_cast<float>(grid_width), static_cast<float>(height)});
    // Anchored at the top left, grids of different heights still line up along their ceilings.
    node->set_anchor({0, 1});
    auto ceiling =
        std::make_shared<engine::ColorLayer>(ceiling_colour, engine::Size{static_cast<float>(grid_width), 8});
    ceiling->set_position({0, static_cast<float>(height)});
    node->add_child(ceiling);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= grid_columns; ++column) {
            // Rows and columns count from 1 for cell_centre but from 0 in the stored grid.
            const BallFace face = (*thumbnail.grid)[row - 1][column - 1];
            if (face == BallFace::empty)
                continue;
            auto bubble = std::make_shared<engine::Sprite>(picture_of(face, thumbnail.boss_index));
            const auto diameter = static_cast<float>(2 * grid::radius);
            bubble->set_size({diameter, diameter});
            bubble->set_position(Vec2(grid::cell_centre(row, column, height)));
            node->add_child(bubble);
        }
    }
    return node;
}

// Fills a band from left to right, then starts the next one below. per_band is a divisor, so it
// must not be zero; both callers refuse an empty list before they get here.
void lay_out(const std::string& title, const std::vector<Thumbnail>& thumbnails, std::size_t per_band)
{
    const engine::NodePtr ui = LayerManager::get_layer_ui();
    ui->add_child(std::make_shared<engine::ColorLayer>(sheet_colour));
    auto heading = std::make_shared<engine::Label>(title, caption_size);
    heading->set_anchor({0, 1});
    heading->set_position({margin, engine::screen_size.height - margin});
    ui->add_child(heading);

    // Each slot includes the gap to its right, so only the leftmost margin comes off first. A
    // screen 606 wide with six grids would give slots of 100 and grids of 94.
    const float slot_width = (engine::screen_size.width - margin) / static_cast<float>(per_band);
    // The scale comes from the width alone and is the same for the whole page, so the heights of
    // the grids can be compared.
    const float scale = (slot_width - margin) / static_cast<float>(grid_width);
    const float band_height = (engine::screen_size.height - caption_height - margin) / bands;
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        // With six to a band, index 7 falls in band 1 at slot 1, the second place of the lower
        // band.
        const std::size_t band = index / per_band;
        const Vec2 corner{margin + slot_width * static_cast<float>(index % per_band),
                          engine::screen_size.height - caption_height - margin -
                              static_cast<float>(band) * band_height};
        auto caption = std::make_shared<engine::Label>(thumbnails[index].caption, caption_size);
        caption->set_anchor({0, 1});
        caption->set_position(corner);
        ui->add_child(caption);
        const engine::NodePtr grid = draw_grid(thumbnails[index]);
        grid->set_scale(scale);
        // The caption hangs from the corner, and the grid's ceiling starts one caption height
        // below it.
        grid->set_position(corner - Vec2{0, caption_height});
        ui->add_child(grid);
    }
}

// Shots, time, descent or boss.
char mode_letter(const BattleConfig& level)
{
    // The win type is tested first, so a boss level shows B whatever its game mode is.
    if (level.winType == WinType::boss)
        return 'B';
    return level.gamemode == GameMode::shots ? 'S' : level.gamemode == GameMode::time ? 'T' : 'D';
}

void show_chapter(int chapter)
{
    std::vector<Thumbnail> thumbnails;
    // Chapter 2 covers ids 13 to 24. Ids without a level are skipped, so a chapter may show fewer
    // than twelve.
    for (int id = (chapter - 1) * levels_per_page + 1; id <= chapter * levels_per_page; ++id) {
        if (const BattleConfig* level = find_level(id))
            thumbnails.push_back(
                {fmt::format("{} {}", id, mode_letter(*level)), &level->ballControl, level->boss.index});
    }
    engine::require(!thumbnails.empty(), "no level belongs to that chapter");
    lay_out(fmt::format("Chapter {}", chapter), thumbnails, grids_per_band);
}

void show_steps(int page)
{
    std::vector<Thumbnail> thumbnails;
    // Page 1 shows steps 1 and 2, page 2 shows steps 3 and 4.
    const int first_step = (page - 1) * steps_per_page + 1;
    for (int step = first_step; step < first_step + steps_per_page; ++step) {
        // The boss index is left out here and keeps its default of 1.
        for (const UnbattleConfig* chunk : chunks_of_step(step))
            thumbnails.push_back({fmt::format("#{} step {}", chunk->id, chunk->level), &chunk->ballControl});
    }
    engine::require(!thumbnails.empty(), "no chunk belongs to those steps");
    // Rounds up so that two bands are enough: seven chunks stand as four and three, where rounding
    // down would start a third band. A single chunk still gives 1, not 0.
    lay_out(fmt::format("Endless steps {} and {}", first_step, first_step + 1), thumbnails,
            (thumbnails.size() + 1) / bands);
}

} // namespace

// Takes a chapter number, or "endless" and then a page number. Either number may be left out and
// is then 1.
void open_grids(const SceneArguments& arguments)
{
    const bool endless = !arguments.empty() && arguments.front() == "endless";
    const std::size_t number_at = endless ? 1 : 0;
    // atoi turns a word that is no number into 0, which asks for ids -11 to 0 or for steps -1 and
    // 0.
    const int page = arguments.size() > number_at ? std::atoi(arguments[number_at].c_str()) : 1;
    if (endless)
        show_steps(page);
    else
        show_chapter(page);
}

} // namespace bw
