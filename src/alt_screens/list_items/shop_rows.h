// The rows of the older shop, each 681 by 130: goods, and packs of gold and power.
#pragma once

#include "alt_screens/list_items/list_item.h"

namespace bw {

class BuyRow : public ListItem {
public:
    // The callback is given the buy button.
    void setTouchClickFun(ClickFun on_buy) override { buyBtn->setTouchClickFun(std::move(on_buy)); }
    bool getisdown() const { return buyBtn->getisdown(); }

    const ExtMenuItemImagePtr buyBtn;

protected:
    // The button's pictures are lettered, and given by their stems.
    BuyRow(const std::string& background, const std::string& icon, const std::string& button,
           const std::string& pressed_button);
};

class shopItem final : public BuyRow {
public:
    shopItem(const std::string& icon, int count, const std::string& price);
    // The icon is a file of "ImagesVorn/shop/".
    static std::shared_ptr<shopItem> create(const std::string& icon, int count, const std::string& price);
};

class giftItem final : public BuyRow {
public:
    giftItem(const std::string& icon, int pack, const std::string& price);
    // The icon is a whole path, and the pack a row of buyPackages.
    static std::shared_ptr<giftItem> create(const std::string& icon, int pack, const std::string& price);
};

} // namespace bw
