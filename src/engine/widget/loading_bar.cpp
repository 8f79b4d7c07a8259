#include "engine/widget/loading_bar.h"

#include <algorithm>

namespace engine {

void LoadingBar::set_percent(float percent)
{
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

// A sliced filling keeps its two round ends however short it is; any other is cut off.
void LoadingBar::draw(Renderer& renderer, const DrawState& state)
{
    if (percent_ == 0)
        return;
    const float share = percent_ / 100;
    const Insets ends = insets().value_or(Insets{});
    Picture filling = picture();
    if (ends == Insets{})
        filling.source.width *= share;
    const float width = std::max(size().width * share, ends.left + ends.right);
    draw_like_own(filling, {0, 0, width, size().height}, renderer, state);
}

} // namespace engine
