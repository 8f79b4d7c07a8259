/*
 * Computes cell centres, neighbour points and wall closures from the grid's fixed spacing.
 */
#include "battle/rules/grid.h"

namespace bw::grid {

Slot corr_id(Slot slot)
{
    // Slots count from 1 and the array from 0, so adding 2 goes halfway round: left (1) reads
    // index 3, right.
    return slots[(static_cast<std::size_t>(slot) + 2) % slots.size()];
}

Point cell_centre(int row, int column, double topheight)
{
    const double shift = row % 2 == 0 ? radius : 0;
    return {wall_margin + shift + 2 * radius * (column - 1), topheight - radius - row_spacing * (row - 1)};
}

Point slot_point(Point centre, Slot slot)
{
    constexpr Point offsets[] = {{-2 * radius, 0}, {-radius, row_spacing}, {radius, row_spacing},
                                 {2 * radius, 0},  {radius, -row_spacing}, {-radius, -row_spacing}};
    return centre + offsets[static_cast<int>(slot) - 1];
}

bool closed_by_wall(double x, Slot slot)
{
    // Rows start at 37.5 or 71: left is closed at both, lower left only at 37.5.
    switch (slot) {
    case Slot::left: return x < 75;
    case Slot::lower_left: return x < 50;
    case Slot::right: return x > 570;
    case Slot::lower_right: return x > 600;
    default: return false;
    }
}

} // namespace bw::grid
