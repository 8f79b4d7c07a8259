// The autoplayer's mental picture of the grid, on which it tries shots out before it fires one.
#pragma once

#include "autoplay/sight.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

namespace bw {

// It holds only what was in sight, and takes the highest row of that to hang safely from whatever is above it.
class Board {
public:
    // A row has a cell every half bubble, of which it uses every other one, so that the six neighbours of a cell are
    // at the same offsets in odd and even rows. An empty border spares the tests for the edge.
    using Cell = int;
    static constexpr int width = 26;
    static constexpr int height = 18;
    static constexpr int cell_count = width * height;
    using Cells = std::bitset<cell_count>;

    struct Flight {
        // What the shot collects, or an iron one destroys, on its way.
        Cells taken;
        // Nothing for a shot that vanishes or flies out of sight.
        std::optional<Cell> landing;
        bool hits_boss = false;

        bool operator==(const Flight&) const = default;
    };

    explicit Board(const Sight& sight);

    Flight fly(double angle, BallType type) const;
    // Plays the flight out. Gives the size of the group that the shot has joined, whether or not that popped.
    int land(const Flight& flight, Shot shot);

    BallFace at(Cell cell) const { return static_cast<BallFace>(faces_[cell]); }
    // On the screen.
    Point centre(Cell cell) const;
    static std::array<Cell, grid::slots.size()> neighbours(Cell cell);

    // From the top left, as the game itself meets a level's bubbles.
    template <class Visit>
    void for_each_bubble(Visit visit) const
    {
        for (Cell cell = width; cell < end_; ++cell) {
            if (faces_[cell] != 0)
                visit(cell);
        }
    }

private:
    Cell cell_at(Point point) const;
    void put(Cell cell, BallFace face);
    std::optional<Cell> first_touched(Point shot, const Cells& gone) const;
    std::optional<Cell> free_slot_nearest(Cell bubble, Point shot, const Cells& gone) const;
    std::optional<Cell> free_top_slot_nearest(Point shot, const Cells& gone) const;
    void blast(Cell bomb);
    // False unless a dye bubble is next to the cell.
    bool dye_around(Cell cell);
    int match(Cell cell, bool any_colour);
    void drop_loose();

    std::array<std::uint8_t, cell_count> faces_{};
    // No bubble is in this cell or a later one.
    Cell end_ = 0;
    double top_row_;
    bool ceiling_;
    double blast_radius_;
};

} // namespace bw
