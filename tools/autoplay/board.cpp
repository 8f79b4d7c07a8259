/*
 * Tries shots out on a model of the visible grid, so that none has to be fired to learn its
 * effect. The constructor rounds each bubble in sight to a cell of a bordered array. `fly` then
 * traces one aim and changes nothing, and `land` plays the resulting Flight out on the board.
 * Collected bubbles go first, then the shot bombs, dyes or matches, and at last whatever lost its
 * hold on the top row drops. As `land` alters the board, comparing several flights takes a copy
 * for each.
 */
#include "autoplay/board.h"

#include "battle/bubbles/hitchball.h"
#include "battle/rules/aim.h"
#include "battle/rules/score.h"
#include "levels/battle_config.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bw {
namespace {

// A shot can settle a little outside the nine columns, above a bubble at the wall.
constexpr int cells_left_of_grid = 4;
// Column 4 thus has its centre at wall_margin, where a flying shot turns back.
constexpr double first_cell_x = grid::wall_margin - cells_left_of_grid * grid::radius;

// The cells that a search has reached, in the order in which it did.
class Search {
public:
    void add(Board::Cell cell)
    {
        reached_.set(cell);
        cells_[size_++] = cell;
    }

    // Breadth-first: the list grows while the loop walks it, so new cells get their turn too.
    // `joins` must refuse the empty border, whose own neighbours can lie outside the array.
    template <class Joins>
    void spread(Joins joins)
    {
        for (std::size_t index = 0; index < size_; ++index) {
            for (const Board::Cell neighbour : Board::neighbours(cells_[index])) {
                if (!has(neighbour) && joins(cells_[index], neighbour))
                    add(neighbour);
            }
        }
    }

    bool has(Board::Cell cell) const { return reached_[cell]; }
    std::span<const Board::Cell> cells() const { return {cells_.data(), size_}; }

private:
    Board::Cells reached_;
    // A step to a neighbour changes row plus column by an even number, so a search whose starts
    // share one parity reaches at most half of the 468 cells.
    std::array<Board::Cell, Board::cell_count / 2> cells_{};
    std::size_t size_ = 0;
};

// Of the cells that it is offered, the first among the nearest to a point.
struct Nearest {
    void offer(Board::Cell candidate, double its_distance)
    {
        if (!cell || its_distance < distance)
            *this = {candidate, its_distance};
    }

    std::optional<Board::Cell> cell;
    double distance = 0;
};

} // namespace

Board::Board(const Sight& sight) : top_row_(sight.top_row), ceiling_(sight.ceiling), blast_radius_(sight.blast_radius)
{
    for (const auto& [centre, face] : sight.bubbles)
        put(cell_at(centre), face);
}

Point Board::centre(Cell cell) const
{
    // Row 0 of the array is border, so cells 26 to 51 are the top row.
    const int row = cell / width - 1;
    return {first_cell_x + grid::radius * (cell % width), top_row_ - grid::row_spacing * row};
}

Board::Cell Board::cell_at(Point point) const
{
    const auto row = static_cast<int>(std::lround((top_row_ - point.y) / grid::row_spacing));
    const auto column = static_cast<int>(std::lround((point.x - first_cell_x) / grid::radius));
    // The clamp keeps the cell far enough inside that the offsets in `neighbours` and the scan in
    // `first_touched` stay within the array.
    return std::clamp(row + 1, 1, height - 3) * width + std::clamp(column, 2, width - 3);
}

std::array<Board::Cell, grid::slots.size()> Board::neighbours(Cell cell)
{
    // The order must match grid::slots, as `free_slot_nearest` uses one index for both. Cell 30,
    // in row 1 and column 4, gives 28, 3, 5, 32, 57 and 55.
    return {cell - 2, cell - width - 1, cell - width + 1, cell + 2, cell + width + 1, cell + width - 1};
}

void Board::put(Cell cell, BallFace face)
{
    faces_[cell] = static_cast<std::uint8_t>(face);
    // Never shrinks when bubbles are cleared, so `for_each_bubble` can have its visitor empty
    // cells on the way.
    end_ = std::max(end_, cell + 1);
}

// The angle must point upwards: a plain shot that hits nothing ends its loop only by reaching
// top_row_.
Board::Flight Board::fly(double angle, BallType type) const
{
    const bool iron = type == BallType::iron;
    // Lower steps skip the search for a hit. On an empty board end_ is 0, and `max` picks the top
    // row instead.
    const double clear_below = centre(std::max(end_ - 1, width)).y - 2 * grid::radius;
    Flight flight;
    Point step = step_along(angle, shot_speed);
    std::optional<double> iron_spent_at;
    for (Point shot = launcher_point; !iron_spent_at || shot.y <= *iron_spent_at; shot += step) {
        if (const auto hit = shot.y < clear_below ? std::nullopt : first_touched(shot, flight.taken)) {
            flight.hits_boss = at(*hit) == BallFace::boss;
            if (flight.hits_boss)
                break;
            if (!iron && !is_special(at(*hit))) {
                flight.landing = free_slot_nearest(*hit, shot, flight.taken);
                break;
            }
            // `first_touched` treats taken cells as gone, so the shot flies on through this one.
            flight.taken.set(*hit);
            // The first hit alone sets where an iron shot is spent; later hits do not extend its
            // reach.
            if (iron && !iron_spent_at)
                iron_spent_at = shot.y + step.y + reach::bombdis;
        }
        if (shot.x <= grid::wall_margin || shot.x >= grid::screen_width - grid::wall_margin)
            step.x = -step.x;
        if (shot.y >= top_row_) {
            if (ceiling_ && !iron)
                flight.landing = free_top_slot_nearest(shot, flight.taken);
            break;
        }
    }
    return flight;
}

// Gives the first touched cell counted from the top left, which need not be the nearest.
std::optional<Board::Cell> Board::first_touched(Point shot, const Cells& gone) const
{
    const Cell middle = cell_at(shot);
    for (Cell row = middle - width; row <= middle + width; row += width) {
        for (Cell cell = row - 2; cell <= row + 2; ++cell) {
            if (at(cell) != BallFace::empty && !gone[cell] && grid::touches(shot, centre(cell)))
                return cell;
        }
    }
    return std::nullopt;
}

std::optional<Board::Cell> Board::free_slot_nearest(Cell bubble, Point shot, const Cells& gone) const
{
    Nearest nearest;
    const auto around = neighbours(bubble);
    for (std::size_t slot = 0; slot < around.size(); ++slot) {
        const Cell cell = around[slot];
        const bool free = at(cell) == BallFace::empty || gone[cell];
        // A cell that `cell_at` would clamp to another one belongs to the border and must stay
        // empty.
        if (free && cell == cell_at(centre(cell)) && !grid::closed_by_wall(centre(bubble).x, grid::slots[slot]))
            nearest.offer(cell, glm::distance(shot, centre(cell)));
    }
    return nearest.cell;
}

std::optional<Board::Cell> Board::free_top_slot_nearest(Point shot, const Cells& gone) const
{
    Nearest nearest;
    for (int column = 0; column < grid_columns; ++column) {
        const Cell cell = width + cells_left_of_grid + 2 * column;
        if (at(cell) == BallFace::empty || gone[cell])
            nearest.offer(cell, std::abs(shot.x - centre(cell).x));
    }
    return nearest.cell;
}

// The result is 0 if nothing landed, and for a bomb or a dye. Otherwise the shot counts itself, so
// one that matches nothing gives 1.
int Board::land(const Flight& flight, Shot shot)
{
    bool loosened = flight.taken.any();
    if (loosened) {
        for_each_bubble([&](Cell cell) {
            if (flight.taken[cell])
                put(cell, BallFace::empty);
        });
    }

    int group = 0;
    if (flight.landing && is_bomb(shot.type)) {
        blast(*flight.landing);
        loosened = true;
    } else if (flight.landing) {
        put(*flight.landing, shot.face);
        for (const Cell neighbour : neighbours(*flight.landing)) {
            if (is_special(at(neighbour))) {
                put(neighbour, BallFace::empty);
                loosened = true;
            }
        }
        if (!dye_around(*flight.landing))
            group = match(*flight.landing, shot.type == BallType::dyer);
    }
    if (loosened || group >= smallest_group)
        drop_loose();
    return group;
}

// Pudding and boss survive the blast, but can still fall in `drop_loose` afterwards.
void Board::blast(Cell bomb)
{
    for_each_bubble([&](Cell cell) {
        const bool spared = at(cell) == BallFace::pudding || at(cell) == BallFace::boss;
        if (!spared && glm::distance(centre(bomb), centre(cell)) <= blast_radius_)
            put(cell, BallFace::empty);
    });
}

bool Board::dye_around(Cell cell)
{
    const auto around = neighbours(cell);
    const auto* const dye = std::ranges::find_if(around, [this](Cell other) { return is_dye(at(other)); });
    if (dye == around.end())
        return false;
    // The dye bubble takes its colour first because the loop copies it from there. A coloured shot
    // that has just landed is among the neighbours and changes too.
    put(*dye, colour_of_dye(at(*dye)));
    for (const Cell neighbour : neighbours(*dye)) {
        if (is_colour(at(neighbour)))
            put(neighbour, at(*dye));
    }
    return true;
}

int Board::match(Cell cell, bool any_colour)
{
    Search group;
    group.add(cell);
    // A dyer joins direct neighbours of any colour, and those bring in only their own: two single
    // neighbours of different colours make a group of 3.
    group.spread([&](Cell member, Cell neighbour) {
        return is_colour(at(neighbour)) && (at(neighbour) == at(member) || (any_colour && member == cell));
    });
    if (group.cells().size() >= smallest_group) {
        for (const Cell member : group.cells())
            put(member, BallFace::empty);
    }
    return static_cast<int>(group.cells().size());
}

void Board::drop_loose()
{
    Search hanging;
    for (Cell cell = width; cell < 2 * width; ++cell) {
        if (at(cell) != BallFace::empty)
            hanging.add(cell);
    }
    hanging.spread([this](Cell, Cell neighbour) { return at(neighbour) != BallFace::empty; });
    for_each_bubble([&](Cell cell) {
        if (!hanging.has(cell))
            put(cell, BallFace::empty);
    });
}

} // namespace bw
