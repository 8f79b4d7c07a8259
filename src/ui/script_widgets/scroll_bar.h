// An indicator that follows a scroll view, and shows only around a touch on it. Its view stands on its bottom centre.
#pragma once

#include "engine/core/lifetime.h"
#include "ui/component/abstract_node.h"
#include "ui/widget_names.h"

namespace bw {

class ScrollBar final : public AbstractNode {
public:
    explicit ScrollBar(ScrollViewPtr scroll_view);
    // Takes over the view's scroll listener.
    static std::shared_ptr<ScrollBar> create(ScrollViewPtr scroll_view);

    void setSize(Size size) const;
    // The thumb's share of the track.
    void setProportion(float proportion) const;
    // From 0 at the bottom of the track to 1. The first call is ignored.
    void setRange(float range);
    void showin() const;
    void showout() const;

    const SpritePtr ScrollBarbg;
    const SpritePtr ScrollBarpoint;
    const ScrollViewPtr scrollview;

private:
    bool watch(const Touch& touch) const;

    bool iscreate = false;
    engine::Lifetime lifetime_;
};

} // namespace bw
