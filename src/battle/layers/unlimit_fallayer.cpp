#include "battle/layers/unlimit_fallayer.h"

#include <utility>

namespace bw {

void unlimitFallayer::add_OldBall(Bubbles list, double height)
{
    olist_ = std::move(list);
    oheight_ = height;
}

void unlimitFallayer::build_cell(Point centre, BallFace code)
{
    add_bubble(centre, code == BallFace::pudding || code == BallFace::boss ? BallFace::random : code);
}

// The old top row comes to lie one row under the chunk's last.
void unlimitFallayer::after_cells()
{
    update_dearline();
    const Point shift{0, dearline() - grid::row_spacing - (oheight_ - grid::radius)};
    for (const hitchball* old : std::exchange(olist_, {}))
        add_bubble(old->get_position() + shift, old->getface());
}

void unlimitFallayer::pace()
{
    constexpr double top_almost_in_sight = 1250;
    if (top_edge() >= top_almost_in_sight)
        return BubbleLayer::pace();
    halt();
    // A copy, because the call may destroy this layer.
    const UsedUp used_up = used_up_;
    used_up(lowest());
}

} // namespace bw
