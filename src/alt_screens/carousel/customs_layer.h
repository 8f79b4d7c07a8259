// A row of eight map cards. It follows a swipe, glides until the nearest card is in the middle, and opens that one at
// a tap.
#pragma once

#include "alt_screens/carousel/customs_item.h"
#include "shell/timer.h"

namespace bw {

class CustomsLayer {
public:
    // To show it, also after distroy: init, and then addChild once.
    bool init();
    void addChild(Node& parent);
    void distroy();
    void setVisible(bool visible) const;

    // One step of the glide.
    void update();

    const std::vector<std::shared_ptr<customsItem>>& cards() const { return itemslist; }
    // Null while there are no cards.
    const customsItem* chosen() const { return itemsTaget; }

private:
    void addChildItems();
    void respond(const Touch& touch);
    void drag_to(Vec2 point);
    void let_go();
    void open_chosen_map();
    void shift_cards(float distance) const;

    OwnedNode<> layer;
    std::vector<std::shared_ptr<customsItem>> itemslist;
    const customsItem* itemsTaget = nullptr;
    Vec2 touchbegin{0, 0};
    Vec2 last_point_{0, 0};
    // Whether a finger is down, and whether it still counts as a tap on the chosen card.
    bool istouch = false;
    bool isenter = false;
    timer t;
};

} // namespace bw
