/*
 * Builds the rows of the older shop. BuyRow lays down what the kinds share, namely the background,
 * the buy button and the fitted icon, and the derived rows then add their own texts on top. The
 * rows do no buying themselves: a tap goes to the callback set through setTouchClickFun.
 */
#include "alt_screens/list_items/shop_rows.h"

#include "alt_screens/lettered_picture.h"
#include "alt_screens/older_game/tables.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int gold_text = 306;
constexpr int power_text = 307;

constexpr Vec2 icon_place{72, 68};
constexpr float largest_icon = 96;
constexpr Vec2 buy_button_place{578, 65};

constexpr float goods_font_size = 35;
constexpr Rect count_box{144, 43, 150, 50};
constexpr Rect price_box{310, 43, 166, 50};
constexpr Color price_color{209, 48, 124};

constexpr float pack_font_size = 30;
constexpr Rect gold_box{144, 68, 196, 42};
constexpr Rect power_box{144, 26, 196, 42};
constexpr Vec2 price_tag_place{414, 67};
constexpr Rect pack_price_box{380, 48, 92, 42};

} // namespace

// The button can be added in the initialiser list because the ListItem base, which sets the view,
// is complete by then.
BuyRow::BuyRow(const std::string& background, const std::string& icon, const std::string& button,
               const std::string& pressed_button)
    : ListItem(std::make_shared<Sprite>(background)),
      buyBtn(add_button("buy", picture_in_language(button), picture_in_language(pressed_button), buy_button_place))
{
    const SpritePtr picture = add_picture("icon", icon, icon_place);
    // Fits the icon into 96 by 96 without distorting it. One of 192 by 120 gets 96 / 192 = 0.5,
    // while one of 48 by 48 keeps scale 1, because 96 itself takes part in the maximum.
    picture->set_scale(largest_icon / std::max({largest_icon, picture->size().width, picture->size().height}));
}

shopItem::shopItem(const std::string& icon, int count, const std::string& price)
    : BuyRow("ImagesVorn/shop/bg2.png", "ImagesVorn/shop/" + icon, "ImagesVorn/shop/buy1", "ImagesVorn/shop/buy2")
{
    add_text("count", "X " + std::to_string(count), goods_font_size, count_box, engine::Align::left);
    add_text("price", "￥" + price, goods_font_size, price_box, engine::Align::right, price_color);
}

std::shared_ptr<shopItem> shopItem::create(const std::string& icon, int count, const std::string& price)
{
    return std::make_shared<shopItem>(icon, count, price);
}

// Both button stems are the same, so this button looks no different when pressed.
giftItem::giftItem(const std::string& icon, int pack, const std::string& price)
    : BuyRow("uiimages/buyUI/itemBg.png", icon, "uiimages/buyUI/buyBtn", "uiimages/buyUI/buyBtn")
{
    // The amounts come from the table but the price comes from the caller, so the caller must pass
    // the price that belongs to this pack.
    const auto [gold, power] = buyPackages(pack);
    add_text("gold", text_row(gold_text).filled({gold}).string, pack_font_size, gold_box, engine::Align::left);
    add_text("power", text_row(power_text).filled({power}).string, pack_font_size, power_box, engine::Align::left);
    add_picture("price_tag", "uiimages/buyUI/buypice.png", price_tag_place);
    // Its box is centred on {426, 69}, upon the tag at {414, 67}, so it is added after the tag.
    // The colour is given to override the default ink.
    add_text("price", price, pack_font_size, pack_price_box, engine::Align::centre, Color{});
}

std::shared_ptr<giftItem> giftItem::create(const std::string& icon, int pack, const std::string& price)
{
    return std::make_shared<giftItem>(icon, pack, price);
}

} // namespace bw
