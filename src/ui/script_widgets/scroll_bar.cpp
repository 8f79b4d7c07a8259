/*
 * Draws a track with a thumb as its child and moves the thumb as the scroll view reports
 * scrolling. Touches take a second path: a watcher fades the bar in when one begins on the scroll
 * view and out when it ends. Both paths act on the same two sprites.
 */
#include "ui/script_widgets/scroll_bar.h"

#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

namespace bw {
namespace {

constexpr double thumb_fade_in = 0.5;
constexpr double track_fade_in = 0.51;
constexpr double linger = 1;
constexpr double thumb_fade_out = 1;
constexpr double track_fade_out = 1.1;

} // namespace

ScrollBar::ScrollBar(ScrollViewPtr scroll_view)
    : ScrollBarbg(std::make_shared<Sprite>("CUI/kelmary/UIbase/ScrollBarbg.png")),
      ScrollBarpoint(ScrollBarbg->add<Sprite>("CUI/kelmary/UIbase/ScrollBarpoint.png")),
      scrollview(std::move(scroll_view))
{
    const Size track = ScrollBarbg->size();
    view = ScrollBarbg;
    view->set_anchor({0.5f, 0});
    view->set_visible(false);
    ScrollBarpoint->set_position({track.width / 2, track.height - ScrollBarpoint->size().height});
    setSize(scrollview->size());

    scrollview->on_scroll(lifetime_.guard([this] {
        const Node& content = scrollview->content();
        // Content moved down by 300 out of a height of 1200 gives a range of 0.25.
        setRange(-content.position().y / content.size().height);
    }));
}

std::shared_ptr<ScrollBar> ScrollBar::create(ScrollViewPtr scroll_view)
{
    auto bar = std::make_shared<ScrollBar>(std::move(scroll_view));
    // The watcher holds the bar weakly, so it does not keep it alive. This needs a shared owner,
    // which does not exist yet inside the constructor.
    engine::input().watch(bar->ScrollBarbg, [held = std::weak_ptr(bar)](const Touch& touch) {
        const auto alive = held.lock();
        return alive && alive->watch(touch);
    });
    return bar;
}

bool ScrollBar::watch(const Touch& touch) const
{
    switch (touch.phase) {
    case TouchPhase::began:
        // A touch that begins outside the scroll view is declined and leaves the bar as it is.
        if (!scrollview->contains(touch.point))
            return false;
        showin();
        break;
    case TouchPhase::moved: break;
    case TouchPhase::ended: showout(); break;
    case TouchPhase::cancelled: view->set_visible(false); break;
    }
    return true;
}

void ScrollBar::setSize(Size size) const
{
    view->set_scale({1, size.height / std::max(ScrollBarbg->size().height, 1.f)});
}

void ScrollBar::setProportion(float proportion) const
{
    // The lower bound of 1 keeps the division defined for a picture without height. With a track
    // of 400 and a thumb of 20, a proportion of 0.25 gives a scale of 5.
    const float thumb = std::max(ScrollBarpoint->size().height, 1.f);
    ScrollBarpoint->set_scale({1, proportion * ScrollBarbg->size().height / thumb});
}

void ScrollBar::setRange(float range)
{
    if (!std::exchange(iscreate, true))
        return;
    const Size track = ScrollBarbg->size();
    const float thumb = ScrollBarpoint->size().height;
    // Keeps the thumb one thumb height away from both ends. With a track of 400 and a thumb of 20,
    // 0.5 gives 220, while 1 would give 420 and is held at 380.
    const float y = std::max(thumb, std::min(range * track.height + thumb, track.height - thumb));
    ScrollBarpoint->set_position({track.width / 2, y});
}

void ScrollBar::showin() const
{
    // A fade-out left from the last touch ends by hiding the track, so it must be stopped before
    // the bar is shown again.
    ScrollBarbg->stop_all_actions();
    ScrollBarpoint->stop_all_actions();
    ScrollBarpoint->run(act::fade_in(thumb_fade_in));
    ScrollBarbg->run(act::fade_in(track_fade_in));
    ScrollBarbg->set_visible(true);
}

void ScrollBar::showout() const
{
    ScrollBarpoint->run(act::sequence({act::delay(linger), act::fade_out(thumb_fade_out)}));
    // The track carries the thumb, so it is hidden last, when its slightly longer fade is over.
    ScrollBarbg->run(act::sequence({act::delay(linger), act::fade_out(track_fade_out), act::hide()}));
}

} // namespace bw
