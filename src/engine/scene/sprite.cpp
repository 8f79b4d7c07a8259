/*
 * Shows a picture over the node's box and animates by exchanging that picture. Each frame goes
 * through set_picture, so without insets the sprite's size follows the frame. Mirroring changes
 * only the state used for drawing, not the node's own transform.
 */
#include "engine/scene/sprite.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(Picture picture) : Node(picture.size()), picture_(std::move(picture))
{
    set_anchor(anchor_centre);
}

void Sprite::set_picture(Picture picture)
{
    picture_ = std::move(picture);
    if (!insets_)
        set_size(picture_.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    draw_like_own(picture_, Rect::of(size()), renderer, state);
}

void Sprite::draw_like_own(const Picture& picture, const Rect& target, Renderer& renderer, const DrawState& state) const
{
    DrawState own = state;
    // Mirrors within the box: x becomes width - x, so the picture stays in its place.
    if (flipped_x_)
        own.transform = state.transform * Affine::placing({size().width, 0}, {-1, 1});
    if (insets_ && *insets_ != Insets{})
        picture.draw_sliced(renderer, target, *insets_, own);
    else
        picture.draw(renderer, target, own, blend_);
}

Action act::animate(std::vector<Picture> frames, double seconds_per_frame)
{
    require(seconds_per_frame > 0, "a frame needs to last some time");
    const auto shared = std::make_shared<const std::vector<Picture>>(std::move(frames));
    const auto start = [shared, seconds_per_frame](Node& node, const bool&) -> Action::Player {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        require(sprite != nullptr, "only a sprite can show frames");
        const auto show = [shared, seconds_per_frame, sprite](double seconds) {
            // The tolerance keeps a time just short of a boundary from showing the frame before.
            // At 0.1 seconds a frame, 0.25 gives frame 2, and times past the end stay on the last
            // frame.
            const auto frame = static_cast<std::size_t>(std::max(0.0, seconds + time_tolerance) / seconds_per_frame);
            if (!shared->empty())
                sprite->set_picture((*shared)[std::min(frame, shared->size() - 1)]);
        };
        // Puts up the first frame at once, as the action itself first advances a step later.
        show(0);
        return show;
    };
    const auto backwards = [shared, seconds_per_frame] {
        return animate({shared->rbegin(), shared->rend()}, seconds_per_frame);
    };
    return {static_cast<double>(shared->size()) * seconds_per_frame, start, backwards};
}

} // namespace engine
