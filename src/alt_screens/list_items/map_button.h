// A level's button in the older level choice: blue, or red for a boss, with a picture, a number and three stars.
#pragma once

#include "alt_screens/list_items/list_item.h"

#include <array>

namespace bw {

class mapButton final : public ListItem {
public:
    explicit mapButton(int level);
    static std::shared_ptr<mapButton> create(int level);

    // A locked level hides the picture, and leaves the number as it was.
    void set_index(int level);
    void set_starNum(int count) const;
    // By the bottom left corner of its place in the grid.
    void set_position(Vec2 corner) const;
    // Empties the view and leaves it to its parent. The button is of no use afterwards.
    void remove();
    // Leads into an open level, or to the shop when no fight life is left.
    void on_clickFun() const;

    int index = 0;
    // The blue and the red background.
    SpritePtr sp1;
    SpritePtr sp2;
    ExtMenuItemImagePtr Item;
    LabelPtr indexlabel;
    std::array<SpritePtr, 3> stars;
};

} // namespace bw
