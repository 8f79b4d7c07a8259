// The scroll view of a home screen, and the parts from which a chapter is put together in it.
#pragma once

#include "engine/animation/tile_map.h"
#include "engine/render/picture.h"
#include "ui/widget_names.h"

namespace bw {

class ChapterView {
public:
    enum class Arrow { up, down };

    // The place after the twelve of the levels.
    static constexpr int gate_place = 13;

    // Takes the scroll view and the models from a tree of "CUI/yq_Home.json".
    explicit ChapterView(const Node& home);

    // Replaces the content with the chapter's scenery, and scrolls to the bottom.
    void draw_scenery(int chapter);
    void clear() const { scorllview->content().remove_all_children(); }
    // Moves all the content to another parent, where it stands still in its place on the screen.
    void move_content_to(Node& parent) const;

    const Node& marker_model() const { return *marker_model_; }
    // Places count from 1. Without a map that has them, they lie on a straight line.
    Vec2 place(int number) const;
    void add_marker(const NodePtr& marker) const;
    void add_hand(Vec2 marker_place) const;
    // Gives its holder, "up_arrow" or "down_arrow".
    WidgetPtr add_arrow(Arrow arrow, Callback on_tap) const;

    // To the level that follows so many won ones, within its chapter.
    void scroll_past(int levels_won) const;
    void scroll_to_top() const;

private:
    ScrollViewPtr scorllview;
    engine::TileMapPtr map_worldMap;
    NodePtr marker_model_;
    NodePtr arrow_model_;
    // The sky and the hand are made anew with each chapter drawn, and the map is drawn anew after each level, so
    // their pictures are kept meanwhile.
    std::vector<engine::Picture> kept_pictures_;
};

} // namespace bw
