// A window on a larger content, moved by dragging, by the wheel or by code; and the list that stacks rows in one.
#pragma once

#include "engine/widget/widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { vertical, horizontal };

    explicit ScrollView(Direction direction = Direction::vertical);

    // What scrolls: add to this, not to the view.
    Node& content() const;
    // The content is never smaller than the view. It stays as far from its start as it was.
    void set_content_size(Size size);

    // 0 shows the top (or left) end of the content and 100 the other.
    float percent() const;
    // At an even pace; at once without a time. It follows a content that changes size meanwhile.
    void scroll_to_percent(float percent, double seconds = 0);
    // Called whenever the content has moved.
    void on_scroll(std::function<void()> listener) { listener_.call = std::move(listener); }

    bool intercepts(const Touch& touch) override;
    bool on_wheel(float notches) override;

protected:
    NodePtr copy() const override { return std::make_shared<ScrollView>(*this); }
    void on_resize() override;
    void respond(const Touch& touch) override;
    void update() override;

    bool vertical() const { return direction_ == Direction::vertical; }

private:
    float range() const;
    float offset_under(Vec2 on_screen) const;
    void set_offset(float offset);
    void halt();

    Direction direction_;
    Size content_size_;
    // How far the content has moved from its start.
    float offset_ = 0;
    // In units a step.
    float speed_ = 0;
    float dragged_in_step_ = 0;
    float finger_ = 0;
    bool dragging_ = false;
    Uncopied<std::function<void()>> listener_;
};

// Its rows stand one after the other from the start, centred across it, and the content grows to hold them.
class ListView final : public ScrollView {
public:
    using ScrollView::ScrollView;

    const std::vector<NodePtr>& rows() const { return content().children(); }
    void add_row(const NodePtr& row) { insert_row(row, rows().size()); }
    void insert_row(const NodePtr& row, std::size_t index);
    void clear();
    // The room between two rows.
    void set_gap(float gap);

private:
    NodePtr copy() const override { return std::make_shared<ListView>(*this); }
    void arrange();

    float gap_ = 0;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;
using ListViewPtr = std::shared_ptr<ListView>;

} // namespace engine
